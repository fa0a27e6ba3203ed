// Flies the aircraft as a player does, with one finger: it dodges what it sees, collects items and lines up on targets.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class SceneObject;

class Autopilot {
public:
    /// A `still` one puts its finger down and never moves it: the aircraft only fires.
    explicit Autopilot(bool still = false) : still(still) {}

    /// Feeds the finger's events for the coming step.
    void Steer();
    void LiftFinger();
    /// Of the steps that it has steered, those in which the straight way to its goal was in danger and it dodged.
    int Steered() const { return steered; }
    int Dodged() const { return dodged; }

private:
    /// A moving circle; or, with a `length`, a beam that starts there.
    struct Thing {
        Vec2 position, velocity;
        float radius = 0;
        Vec2 length;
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

    bool still = false;
    int steered = 0, dodged = 0;
    std::vector<Thing> threats, targets;
    std::vector<Column> crushes;
    /// By the colliders' lives.
    std::unordered_map<std::uint64_t, Vec2> lastSeen;
    /// In the world, while it is down.
    std::optional<Vec2> finger;
};
