// Flies the aircraft as a player does, with one finger: it dodges what it sees, collects items and lines up on targets.
// Cruder ones stand for a beginner: one that never moves, and one that sweeps from side to side without looking.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class SceneObject;

class Autopilot {
public:
    enum class Style {
        /// Dodges, collects and aims.
        Aiming,
        /// Puts its finger down and never moves it: the aircraft only fires.
        Still,
        /// Sweeps steadily across the field and back, neither aiming nor dodging.
        Sweeping,
    };
    /// What touched the aircraft as it died.
    enum class Killer { Bullet, Beam, Enemy, Rock };
    static std::string_view NameOf(Killer killer);

    explicit Autopilot(Style style = Style::Aiming) : style(style) {}

    /// Feeds the finger's events for the coming step.
    void Steer();
    void LiftFinger();
    /// Of the steps that it has steered, those in which the straight way to its goal was in danger and it dodged.
    int Steered() const { return steered; }
    int Dodged() const { return dodged; }
    /// Each time the aircraft was shot down while it flew, what was nearest to it.
    const std::vector<Killer>& Deaths() const { return deaths; }

private:
    /// A moving circle; or, with a `length`, a beam that starts there.
    struct Thing {
        Vec2 position, velocity;
        float radius = 0;
        Vec2 length;
        Killer kind = Killer::Bullet;
    };

    /// Where a body is about to come down, from one side to the other.
    struct Column {
        float left = INFINITY, right = -INFINITY;
    };

    void Look();
    void NoteBeams(const SceneObject& owner, Vec2 velocity);
    Vec2 ChooseGoal(Vec2 here) const;
    Vec2 OutOfCrushes(Vec2 here, Vec2 goal) const;
    Vec2 ChooseVelocity(Vec2 here, Vec2 goal);
    float Danger(Vec2 here, Vec2 velocity) const;
    Vec2 SweepVelocity(Vec2 here);
    void NoteDeath();

    Style style = Style::Aiming;
    int steered = 0, dodged = 0;
    std::vector<Killer> deaths;
    /// Where the aircraft was in the last step that it flew, if it did.
    std::optional<Vec2> flying;
    /// Where the sweep has got to, across the airspace, and which way it goes.
    std::optional<float> sweepX;
    float sweepDirection = 1;
    std::vector<Thing> threats, targets;
    std::vector<Column> crushes;
    /// By the colliders' lives.
    std::unordered_map<std::uint64_t, Vec2> lastSeen;
    /// In the world, while it is down.
    std::optional<Vec2> finger;
};
