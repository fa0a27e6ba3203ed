// Flies the aircraft as a player does, with one finger: it dodges what it sees, collects items and lines up on targets.
// A human one does the same as a person can: late, with a finger's speed, and not quite where things are. Cruder ones
// stand for a beginner: one that never moves, and one that sweeps from side to side without looking.
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

#include <cstdint>
#include <deque>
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
        /// Aims and dodges as a person does: on what the field showed a reaction time ago, with the speed and the
        /// acceleration of a thumb's drag, and misjudging where things are by a little.
        Human,
    };
    /// What touched the aircraft as it died.
    enum class Killer { Bullet, Beam, Enemy, Rock };
    static std::string_view NameOf(Killer killer);

    /// The seed draws a human one's misjudgements.
    explicit Autopilot(Style style = Style::Aiming, std::uint64_t seed = 1) : style(style), random(seed) {}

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

    /// What one look at the field showed.
    struct Picture {
        std::vector<Thing> threats, targets;
        std::vector<Column> crushes;
        /// Where the items worth collecting are.
        std::vector<Vec2> items;
    };

    void Look();
    void NoteBeams(const SceneObject& owner, Vec2 velocity);
    /// What the decisions are taken on: the latest look, or a human one's from a reaction time ago.
    const Picture& Seen() const;
    /// A human one's finger, which speeds up and slows down as a thumb does.
    Vec2 Drag(Vec2 wanted);
    Vec2 ChooseGoal(Vec2 here);
    Vec2 OutOfCrushes(Vec2 here, Vec2 goal) const;
    Vec2 ChooseVelocity(Vec2 here, Vec2 goal);
    float Danger(Vec2 here, Vec2 velocity) const;
    Vec2 SweepVelocity(Vec2 here);
    void NoteDeath();

    Style style = Style::Aiming;
    RandomSource random;
    int steered = 0, dodged = 0;
    std::vector<Killer> deaths;
    /// Where the aircraft was in the last step that it flew, if it did.
    std::optional<Vec2> flying;
    /// Where the sweep has got to, across the airspace, and which way it goes.
    std::optional<float> sweepX;
    float sweepDirection = 1;
    /// The latest look last.
    std::deque<Picture> pictures;
    /// By the colliders' lives.
    std::unordered_map<std::uint64_t, Vec2> lastSeen;
    /// How far off a human one believes each thing to be: the same for as long as it sees the thing.
    std::unordered_map<std::uint64_t, Vec2> misjudgements;
    /// Where a human one's aim is off, and for how many more steps.
    float aimError = 0;
    int aimErrorSteps = 0;
    /// In the world, while it is down, and how fast it moves.
    std::optional<Vec2> finger;
    Vec2 fingerVelocity;
};
