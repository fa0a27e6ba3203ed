/*
 * Measures a path once, so that equal shares of its length take equal time. The constructor walks
 * the path in small pieces and sums their lengths; At finds the piece for a distance and turns it
 * into the parameter that Point understands.
 */
#include "engine/tween/path_curve.h"

PathCurve::PathCurve(std::vector<Vec2> points, PathType type, int pieces)
    : waypoints(std::move(points)), type(type), resolution(type == PathType::Linear ? 1 : std::max(pieces, 1)) {
    // A repeated waypoint would tie a small loop into the curve.
    const auto same = [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-4f; };
    waypoints.erase(std::unique(waypoints.begin(), waypoints.end(), same), waypoints.end());

    // An empty list throws here. A single waypoint skips the loop and leaves a length of 0.
    Vec2 last = waypoints.at(0);
    for (int piece = 1; piece <= (int(waypoints.size()) - 1) * resolution; ++piece) {
        const Vec2 point = Point(float(piece) / float(resolution));
        distances.push_back(distances.back() + Distance(last, point));
        last = point;
    }
}

Vec2 PathCurve::At(float share) const {
    const float distance = std::max(share, 0.0f) * Length();
    // Finds the first entry strictly beyond the distance, so the division below is never by 0.
    const auto end = std::ranges::upper_bound(distances, distance);
    if (end == distances.end())
        return waypoints.back();
    const auto start = end - 1;
    // With distances 0, 10, 30, a share of 0.5 is 15, which gives 1 + 5 / 20 = 1.25 pieces.
    const float pieces = float(start - distances.begin()) + (distance - *start) / (*end - *start);
    return Point(pieces / float(resolution));
}

Vec2 PathCurve::Point(float parameter) const {
    const int last = int(waypoints.size()) - 1;
    // The last waypoint belongs to the piece before it, with a `t` of 1.
    const int index = std::min(int(parameter), last - 1);
    const float t = parameter - float(index);
    const Vec2 from = waypoints[index], to = waypoints[index + 1];
    if (type == PathType::Linear)
        return Lerp(from, to, t);

    // Beyond its ends the path is taken to go straight on.
    const Vec2 chord = to - from;
    // The direction at a waypoint is half the way between its neighbours. The pieces on both sides
    // compute the same one, so they join without a corner.
    const Vec2 leaving = index > 0 ? (to - waypoints[index - 1]) / 2.0f : chord;
    const Vec2 arriving = index + 1 < last ? (waypoints[index + 2] - from) / 2.0f : chord;
    return from +
           t * (leaving + t * (3.0f * chord - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * chord)));
}
