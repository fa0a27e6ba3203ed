/*
 * Paints a sprite or a plain colour into a widget's rectangle, whole or partly filled. Draw works
 * out the target rectangle, drops what cannot be seen and picks one of two ways. Straight fills,
 * and radial ones that are full, are cropped slice by slice; a partial radial fill is cut out as a
 * polygon. Both work in local coordinates and find the matching piece of the sprite by remapping.
 */
#include "engine/widgets/image.h"

#include <glm/common.hpp>

namespace {

/// The point that lies in `to` as `point` does in `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    return to.min + (point - from.min) / from.Size() * to.Size();
}

Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
    return {Remap(rect.min, from, to), Remap(rect.max, from, to)};
}

bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

// Moves the edge opposite the side it grows from: 200 wide, filled from the left by 0.25, loses
// 150 at the right. The radial kinds get here only when full, where nothing is taken off.
Rect FilledPart(Rect rect, FillFrom side, float amount) {
    const int axis = side == FillFrom::Left || side == FillFrom::Right ? 0 : 1;
    const float empty = rect.Size()[axis] * (1 - Clamp01(amount));
    if (side == FillFrom::Left || side == FillFrom::Bottom)
        rect.max[axis] -= empty;
    else
        rect.min[axis] += empty;
    return rect;
}

/// The four lines each way that cut a rectangle into nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, const Sprite::Borders& borders, float scale) {
    return {rect.min, rect.min + Vec2{borders.left, borders.bottom} * scale,
            rect.max - Vec2{borders.right, borders.top} * scale, rect.max};
}

// Column and row run from 0 to 2, starting at the left and the bottom.
Rect Slice(const std::array<Vec2, 4>& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// The part of a convex polygon on the side of a line through `origin` to which `normal` points.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 normal) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Dot(from - origin, normal), toSide = Dot(to - origin, normal);
        if (fromSide >= 0)
            kept.push_back(from);
        // The edge crosses the line, so exactly one side is negative and the divisor cannot be 0.
        // Sides of 3 and -1 put the new point 0.75 of the way along.
        if ((fromSide >= 0) != (toSide >= 0))
            kept.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

} // namespace

Image::Image(SpriteRef sprite, Color tint) : Sprite(std::move(sprite)) {
    Tint = tint;
    BlocksPointer = true;
}

void Image::SetNativeSize() {
    if (!Sprite)
        return;
    const Place& place = RectTrans().GetPlace();
    // The pivot picks the point between the anchors: with anchors at 0 and 1, a pivot of 0.25
    // draws both to 0.25.
    const Vec2 anchor = place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot;
    RectTrans().SetPlace({anchor, anchor, place.pivot, place.position, Sprite->Size()});
}

Rect Image::Target() const {
    Rect rect = RectTrans().LocalRect();
    if (!Sprite || !PreserveAspect)
        return rect;
    // The smaller ratio wins: a 50 x 50 sprite in a 200 x 100 rectangle has ratios 4 and 2, and
    // becomes 100 x 100.
    const Vec2 fit = rect.Size() / Sprite->Size();
    return Rect::Around(rect.Center(), Sprite->Size() * std::min(fit.x, fit.y));
}

void Image::Draw(DrawList& list, const Paint& paint) const {
    const Rect target = Target();
    if (FillAmount <= 0 || !HasArea(target) || !list.Shows(BoundsOf(target, Object().ToWorld())))
        return;
    if (FillAmount < 1 && (Fill == FillFrom::Clockwise || Fill == FillFrom::CounterClockwise))
        DrawSector(list, target, paint);
    else
        DrawCropped(list, target, paint);
}

void Image::DrawCropped(DrawList& list, const Rect& target, const Paint& paint) const {
    const Rect filled = FilledPart(target, Fill, FillAmount);
    if (!Sprite)
        return list.Fill(filled, Object().ToWorld(), paint);

    // Where the borders don't fit they shrink alike, so that corners keep their shape.
    const ::Sprite::Borders borders = PreserveAspect ? ::Sprite::Borders{} : Sprite->borders;
    // How often the borders fit into the target; the lower limit avoids dividing by zero when
    // there are none. Borders of 30 + 30 in a width of 40 give 0.67 and shrink to 20 each, while
    // the cap of 1 below keeps them from growing.
    const Vec2 room = target.Size() / glm::max(Vec2{borders.left + borders.right, borders.top + borders.bottom}, 1e-3f);
    const auto sources = SliceLines(Sprite->frame, borders, 1);
    const auto targets = SliceLines(target, borders, std::min({room.x, room.y, 1.0f}));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = Slice(targets, column, row);
            // Fill cuts the slice, and the source is cut by the same share, so a growing fill
            // uncovers the picture instead of stretching it.
            const Rect shown{glm::max(slice.min, filled.min), glm::min(slice.max, filled.max)};
            // A border of 0 gives a slice without area. Skipping it also keeps Remap from dividing
            // by zero.
            if (HasArea(shown))
                list.AddPart(*Sprite, Remap(shown, slice, Slice(sources, column, row)), shown, Object().ToWorld(),
                             paint);
        }
    }
}

void Image::DrawSector(DrawList& list, const Rect& target, const Paint& paint) const {
    // The texture coordinates belong to the trimmed part of the frame, so only that part of the
    // target is drawn. The sweep still turns about the centre of the whole target.
    const Rect held = Sprite ? Remap(Sprite->trimmed, Sprite->frame, target) : target;
    const auto corner = [&](Vec2 point) {
        return Corner{Object().ToWorld().Point(point), Sprite ? Remap(point, held, Sprite->uv) : Vec2{}};
    };
    const float turn = Fill == FillFrom::Clockwise ? -1 : 1;
    const float sweep = FillAmount * 360;

    // Half a turn at a time, because only so much of a sector is convex.
    for (const float from : {0.0f, 180.0f}) {
        if (from >= sweep)
            break;
        const float to = std::min(from + 180, sweep);
        std::vector<Vec2> piece{held.min, {held.max.x, held.min.y}, held.max, {held.min.x, held.max.y}};
        // Each cut keeps the side a quarter turn inwards from an edge of the sector, with 90
        // degrees pointing up. Counter-clockwise by 0.25, the normals point to 180 and 90, which
        // leaves the upper left quarter.
        piece = Cut(piece, target.Center(), DirectionOf(90 + turn * (from + 90)));
        piece = Cut(piece, target.Center(), DirectionOf(90 + turn * (to - 90)));
        // A fan of triangles from the first corner, each passed as a quad with its last corner
        // doubled. A piece with fewer than three corners draws nothing.
        for (std::size_t i = 2; i < piece.size(); ++i)
            list.Add(Sprite ? *Sprite->texture : Texture::Blank(),
                     {corner(piece[0]), corner(piece[i - 1]), corner(piece[i]), corner(piece[i])}, paint);
    }
}
