// Lets an object fly and fall. A body has a mass of 1, hits nothing, and comes to rest when it is disabled.
#pragma once

#include "engine/physics/roster.h"
#include "engine/scene/component.h"

#include <optional>

class Body final : public Component {
public:
    static constexpr float Gravity = 9.81f;

    /// World units a second.
    Vec2 Velocity;
    float GravityScale = 1;

    /// A kinematic body feels neither gravity nor force. Making it so also stops it.
    bool Kinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// Pushes for one step.
    void AddForce(Vec2 push) { force += push; }
    /// The next step takes the body there, in place of its own motion.
    void MovePosition(Vec2 position) { destination = position; }

    /// For `Runtime`.
    static void StepAll();

private:
    friend Roster<Body>;

    void OnEnable() override;
    void OnDisable() override;
    void Step();
    void Stop();

    Vec2 force;
    std::optional<Vec2> destination;
    bool kinematic = false;
    std::size_t rosterIndex = 0;
};
