// Trigger shapes. They follow their object's placement and scale, and are on its layer; they push nothing aside.
#pragma once

#include "engine/physics/outline.h"
#include "engine/physics/roster.h"
#include "engine/scene/component.h"

/// Switched with `SetEnabled`. Each enabling is a new life, whose contacts all begin afresh.
class Collider : public Component {
public:
    /// In the object's own axes.
    Vec2 Offset;

    const std::string& Tag() const { return Object().Tag; }
    virtual Outline WorldOutline() const = 0;

    /// Greater for a collider that was enabled later, and never used twice. Keeps its value while disabled.
    std::uint64_t Life() const { return life; }

    static const Roster<Collider>& AllEnabled();

protected:
    explicit Collider(Vec2 offset) : Offset(offset) {}

private:
    friend Roster<Collider>;

    void OnEnable() final;
    void OnDisable() final;

    std::uint64_t life = 0;
    std::size_t rosterIndex = 0;
};

/// Stays round: the larger of the object's two scales counts.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius, Vec2 offset = {}) : Collider(offset), Radius(radius) {}

    float Radius;

    Outline WorldOutline() const override;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size, Vec2 offset = {}) : Collider(offset), Size(size) {}

    Vec2 Size;

    Outline WorldOutline() const override;
};
