// A shield around a boss that has hit parts. While it is raised the boss ignores all damage, and its collider, tagged
// "Shield", takes the player's shots in the boss's place. It blinks for a second as it comes and as it goes.
#pragma once

#include "battle/enemies/enemy.h"

class BossBase;
class SpriteRenderer;

/// On a child of the boss, with the shield's sprite and collider. It keeps the life that its template gives it.
class BossShield : public Enemy {
public:
    // Without the leading underscore, which with a capital letter would be a name kept for the compiler.
    static constexpr float BLINK_TIME = 1.0f;
    /// The sprite stays on, and then off, this long in each step of a blink.
    static constexpr float BLINK_DELTA = 0.05f;

    /// Protects the boss at once.
    void DoAppear();
    /// Leaves the boss open at once, and blinks out if it was protecting it.
    void DoDisappear();

protected:
    void Wake() override {}
    void OnEnable() override {}
    void OnDisable() override;
    void DampingEffect() override {}

private:
    void OnAttach() override;
    void Update() override;
    Routine BlinkIn();
    Routine BlinkOut();
    /// Until a second has been counted, from a step that begins.
    Routine Blink();

    float _count = 0;
    bool _isStartCount = false;
    Handle<SpriteRenderer> _sprite;
    Handle<BossBase> _bossBase;
};
