#include "playtest/autopilot.h"

#include "battle/bullets/lasers.h"
#include "battle/layers.h"
#include "bosses/frame/boss.h"
#include "engine/core/time.h"
#include "engine/effects/line_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "framework/pools/pool_container.h"
#include "framework/utilities/game_define.h"
#include "player/aircraft/player_controller.h"
#include "player/aircraft/player_movement.h"
#include "player/pickups/item_pool.h"
#include "player/pickups/items.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr int Finger = 0;
constexpr float StepTime = 1.0f / Time::StepsPerSecond;
/// In world units a second: brisk, but no faster than a thumb.
constexpr float TopSpeed = 7;
constexpr float HomeY = -3.6f;
const Rect Airspace{{-2.85f, -4.7f}, {2.85f, 1}};

/// What the pool spawned: a boss's colliders and lasers hang from it side by side.
const SceneObject& Spawned(const SceneObject& object) {
    constexpr int Depth = 3;
    const SceneObject* each = &object;
    for (int up = 0; up < Depth && each; ++up, each = each->Parent())
        if (each->Find<PoolBehaviour>())
            return *each;
    return object;
}

/// The lines of lasers, and not the trails of bullets, which do no harm.
bool Kills(const LineRenderer& line) {
    const SceneObject* parent = line.Object().Parent();
    return line.Object().Find<EnemyLaser>() || (parent && parent->Find<LaserScript>());
}

Vec2 InAirspace(Vec2 point) {
    return {std::clamp(point.x, Airspace.min.x, Airspace.max.x), std::clamp(point.y, Airspace.min.y, Airspace.max.y)};
}

/// Brisk for a thumb that crosses the field and back, but no faster than a beginner's.
constexpr float SweepCrossingSeconds = 1.5f;

// A person. What the eye sees reaches the thumb a quarter of a second later.
constexpr int ReactionSteps = Time::StepsPerSecond / 4;
// A thumb that steers on a phone's glass, some 15 cm tall, drags at up to 9 cm a second and gets there in a fifth of
// a second: in screen heights, 0.6 a second, and 3 a second squared.
constexpr float ThumbSpeed = 0.6f, ThumbAcceleration = 3;
// In world units: how far off it may believe a thing to be, and its aim, which it settles anew every half second.
constexpr float MisjudgedPosition = 0.12f, MisjudgedAim = 0.3f;
constexpr int AimSteps = Time::StepsPerSecond / 2;

float ScreenHeight() {
    return Screen::View().Size().y;
}

} // namespace

std::string_view Autopilot::NameOf(Killer killer) {
    switch (killer) {
    case Killer::Bullet:
        return "bullet";
    case Killer::Beam:
        return "beam";
    case Killer::Enemy:
        return "enemy";
    case Killer::Rock:
        return "rock";
    }
    return "?";
}

void Autopilot::Steer() {
    const Handle<PlayerController>& aircraft = PlayerController::Instance;
    // One hit kills and the aircraft is hidden at once, so what it met is what was nearest in the last look.
    if (aircraft && !aircraft->Object().ActiveInHierarchy() && flying)
        NoteDeath();
    flying.reset();
    if (!aircraft || !aircraft->Object().ActiveInHierarchy()) {
        // What it saw before it was shot down is no help after.
        pictures.clear();
        return LiftFinger();
    }
    if (Time::Scale() == 0)
        return LiftFinger();
    Look();
    const Vec2 here = aircraft->Position();
    flying = here;
    // The aircraft follows the finger's motion, so one that has strayed towards the edge is simply put down anew.
    if (finger && !Screen::View().Contains(*finger * 1.03f))
        return LiftFinger();
    // A finger that was down before the controls unlocked does not steer: it is lifted and put down again.
    if (finger && aircraft->Object().Get<PlayerMovement>().MoveSpeed == 0)
        return LiftFinger();
    if (!finger) {
        finger = {0, -2};
        return InputFeed::PointerDown(Finger, Screen::ToPixel(*finger));
    }
    if (style == Style::Still)
        return;
    const Vec2 wanted = style == Style::Sweeping ? SweepVelocity(here) : ChooseVelocity(here, ChooseGoal(here));
    *finger += (style == Style::Human ? Drag(wanted) : wanted) * StepTime;
    InputFeed::PointerMove(Finger, Screen::ToPixel(*finger));
}

void Autopilot::LiftFinger() {
    fingerVelocity = {};
    if (const std::optional<Vec2> at = std::exchange(finger, {}))
        InputFeed::PointerUp(Finger, Screen::ToPixel(*at));
}

void Autopilot::Look() {
    const std::size_t kept = style == Style::Human ? ReactionSteps + 1 : 1;
    while (pictures.size() >= kept)
        pictures.pop_front();
    Picture& picture = pictures.emplace_back();
    auto& [threats, targets, crushes, items] = picture;
    // A crushing boss comes down as wide as all its hostile parts are.
    std::unordered_map<const Boss*, Column> crushing;
    const auto before = std::exchange(lastSeen, {});
    const auto misjudged = std::exchange(misjudgements, {});
    std::unordered_set<const SceneObject*> searched;
    // Shots stop at a boss's shield, so only what sticks out of it is worth aiming at.
    std::vector<Outline> shields;
    for (const Collider* collider : Collider::AllEnabled())
        if (collider->Object().Layer == BattleLayer::BossShield)
            shields.push_back(collider->WorldOutline());
    const auto shielded = [&](Vec2 point) {
        return std::ranges::any_of(
            shields, [point](const Outline& shield) { return shield.Overlaps(Outline::Circle(point, 0)); });
    };
    for (const Collider* collider : Collider::AllEnabled()) {
        const int layer = collider->Object().Layer;
        if (layer != BattleLayer::Hostile && layer != BattleLayer::EnemyBullet && layer != BattleLayer::GiftBox)
            continue;
        const Vec2 position = lastSeen[collider->Life()] = collider->Position();
        const auto last = before.find(collider->Life());
        const auto* circle = dynamic_cast<const CircleCollider*>(collider);
        const Killer kind = layer == BattleLayer::EnemyBullet  ? Killer::Bullet
                            : collider->Tag() == GameTag::Rock ? Killer::Rock
                                                               : Killer::Enemy;
        Vec2 off;
        if (style == Style::Human) {
            const auto known = misjudged.find(collider->Life());
            off = known != misjudged.end()
                      ? known->second
                      : Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * MisjudgedPosition;
            misjudgements[collider->Life()] = off;
        }
        const Thing thing{position + off,
                          last == before.end() ? Vec2{} : (position - last->second) / StepTime,
                          circle ? circle->Radius : 1,
                          {},
                          kind};
        if (layer != BattleLayer::GiftBox)
            threats.push_back(thing);
        if (const Boss* boss = collider->Object().FindInParents<Boss>(); boss && boss->Crushing()) {
            const Rect bounds = collider->WorldOutline().Bounds();
            Column& column = crushing[boss];
            column = {std::min(column.left, bounds.min.x), std::max(column.right, bounds.max.x)};
        }
        if (layer != BattleLayer::EnemyBullet && Screen::View().Contains(position) && !shielded(position))
            targets.push_back(thing);
        // Enemies carry lasers, and so do some bullets.
        if (const SceneObject& owner = Spawned(collider->Object());
            layer != BattleLayer::GiftBox && searched.insert(&owner).second)
            NoteBeams(owner, thing.velocity);
    }
    for (const auto& [boss, column] : crushing)
        crushes.push_back(column);
    for (const ItemBase* item : ItemPool::Instance()->Object().FindAllInChildren<ItemBase>(SceneObject::Among::Active))
        items.push_back(item->Position());
}

const Autopilot::Picture& Autopilot::Seen() const {
    return pictures.front();
}

Vec2 Autopilot::Drag(Vec2 wanted) {
    const float height = ScreenHeight();
    fingerVelocity = MoveTowards(fingerVelocity, MoveTowards({}, wanted, ThumbSpeed * height),
                                 ThumbAcceleration * height * StepTime);
    return fingerVelocity;
}

// A warning line counts as much as the beam that follows it.
void Autopilot::NoteBeams(const SceneObject& owner, Vec2 velocity) {
    for (const LineRenderer* line : owner.FindAllInChildren<LineRenderer>(SceneObject::Among::Active)) {
        if (!Kills(*line))
            continue;
        const Vec2 direction = Normalized(Rotated(line->Points[1], line->Object().Rotation()));
        pictures.back().threats.push_back({line->Position(), velocity, 0.2f, direction * 15.0f, Killer::Beam});
    }
}

Vec2 Autopilot::ChooseGoal(Vec2 here) {
    const Picture& seen = Seen();
    for (const Vec2& item : seen.items)
        if (item.y < -0.5f && item.y > Airspace.min.y)
            return OutOfCrushes(here, InAirspace(item));

    constexpr float ShotSpeed = 13;
    Vec2 goal{0, HomeY};
    float easiest = INFINITY;
    for (const Thing& target : seen.targets) {
        const float above = target.position.y - here.y;
        const float x = target.position.x + target.velocity.x * above / ShotSpeed;
        if (const float effort = std::abs(x - here.x) + 0.2f * above; above > 0.8f && effort < easiest) {
            easiest = effort;
            goal.x = x;
        }
    }
    if (style == Style::Human) {
        if (aimErrorSteps-- <= 0) {
            aimError = random.Range(-MisjudgedAim, MisjudgedAim);
            aimErrorSteps = AimSteps;
        }
        goal.x += aimError;
    }
    // What has come down past the aircraft goes back up the way it came: keep out of its column.
    constexpr float Clearance = 1;
    for (const Thing& below : seen.targets)
        if (const float reach = below.radius + Clearance;
            below.position.y < here.y && std::abs(below.position.x - goal.x) < reach)
            goal.x = below.position.x + (below.position.x > 0 ? -reach : reach);
    return OutOfCrushes(here, InAirspace(goal));
}

// A body that dives is too fast to dodge once it moves, so the aircraft waits beside its column, on the nearer side
// that has room, until it is home again.
Vec2 Autopilot::OutOfCrushes(Vec2 here, Vec2 goal) const {
    constexpr float Clearance = 0.55f;
    for (const Column& column : Seen().crushes) {
        const float left = column.left - Clearance, right = column.right + Clearance;
        if (goal.x <= left || goal.x >= right)
            continue;
        const bool leftFits = left >= Airspace.min.x, rightFits = right <= Airspace.max.x;
        const bool goLeft = leftFits && (!rightFits || here.x - left < right - here.x);
        goal.x = goLeft ? left : right;
    }
    return InAirspace(goal);
}

Vec2 Autopilot::ChooseVelocity(Vec2 here, Vec2 goal) {
    const float topSpeed = style == Style::Human ? ThumbSpeed * ScreenHeight() : TopSpeed;
    const Vec2 direct = MoveTowards({}, (goal - here) * 8.0f, topSpeed);
    ++steered;
    if (Danger(here, direct) == 0)
        return direct;
    ++dodged;

    Vec2 best;
    float lowest = INFINITY;
    const auto consider = [&](Vec2 velocity) {
        const float cost = Danger(here, velocity) + Distance(here + velocity * 0.1f, goal);
        if (cost < lowest && Airspace.Contains(here + velocity * StepTime)) {
            lowest = cost;
            best = velocity;
        }
    };
    consider({});
    for (int degrees = 0; degrees < 360; degrees += 30)
        for (const float speed : {topSpeed / 3, topSpeed})
            consider(DirectionOf(float(degrees)) * speed);
    return best;
}

// The finger chases a point that crosses the airspace at a steady pace and turns at its edges, whatever comes: the
// aircraft follows the finger's motion times the player's sensitivity, so only a chase keeps the pace its own.
Vec2 Autopilot::SweepVelocity(Vec2 here) {
    const float speed = (Airspace.max.x - Airspace.min.x) / SweepCrossingSeconds;
    float x = sweepX.value_or(here.x) + sweepDirection * speed * StepTime;
    if (x > Airspace.max.x || x < Airspace.min.x) {
        sweepDirection = -sweepDirection;
        x = std::clamp(x, Airspace.min.x, Airspace.max.x);
    }
    sweepX = x;
    ++steered;
    return MoveTowards({}, (Vec2{x, HomeY} - here) * 8.0f, TopSpeed);
}

void Autopilot::NoteDeath() {
    const Thing* nearest = nullptr;
    float closest = INFINITY;
    for (const Thing& threat : pictures.back().threats) {
        Vec2 away = *flying - threat.position - threat.velocity * StepTime;
        if (threat.length != Vec2{})
            away -= threat.length * Clamp01(Dot(away, threat.length) / Dot(threat.length, threat.length));
        if (const float gap = Length(away) - threat.radius; gap < closest) {
            closest = gap;
            nearest = &threat;
        }
    }
    if (nearest)
        deaths.push_back(nearest->kind);
}

// Of flying this way for a moment and then holding still. What is near in time weighs most. A thumb gets up to speed
// and stops again only as fast as it can, so a human one reckons with the way that it can really go.
float Autopilot::Danger(Vec2 here, Vec2 velocity) const {
    constexpr float Margin = 0.36f, Dash = 0.18f, Tick = 0.04f;
    const float braking = ThumbAcceleration * ScreenHeight() * Tick;
    Vec2 thumb = here, thumbVelocity = fingerVelocity;
    float danger = 0;
    for (int tick = 1; tick <= 14; ++tick) {
        const float time = float(tick) * Tick;
        thumbVelocity = MoveTowards(thumbVelocity, time <= Dash ? velocity : Vec2{}, braking);
        thumb += thumbVelocity * Tick;
        const Vec2 self = InAirspace(style == Style::Human ? thumb : here + velocity * std::min(time, Dash));
        for (const Thing& threat : Seen().threats) {
            Vec2 away = self - threat.position - threat.velocity * time;
            if (threat.length != Vec2{})
                away -= threat.length * Clamp01(Dot(away, threat.length) / Dot(threat.length, threat.length));
            if (const float reach = threat.radius + Margin; Dot(away, away) < reach * reach)
                danger += 40 * std::pow(reach - Length(away), 2.0f) / time;
        }
    }
    return danger;
}
