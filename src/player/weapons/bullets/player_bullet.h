// What the aircraft's projectiles do to what they touch.
#pragma once

#include "engine/render/sprite_renderer.h"

/// Hurts the first thing that it touches, and is gone.
class PlayerBullet : public Component {
public:
    float Dam = 0;
    /// The ship whose hit effect it shows.
    int PlayerId = 0;
    /// Empty on a bullet that is a skeleton.
    Handle<SpriteRenderer> Render;

    /// Without a sprite it shows its template's, whatever it showed in its last flight.
    void InitBullet(float dame, int playerIndex, const SpriteRef& sprite = nullptr);
    void SetDamage(float damage) { Dam = damage; }

    void OnTriggerEnter(Collider& other) override;

protected:
    void Wake() override;
    void ShowHit(Vec2 position) const;

private:
    SpriteRef templatePicture;
};

/// Flies on through everything but a boss's shield.
class PiercingPlayerBullet : public PlayerBullet {
public:
    explicit PiercingPlayerBullet(float lossPerHit = 0) : lossPerHit(lossPerHit) {}

    void ReduceDam(float damReduce) { Dam -= Dam * damReduce; }

    void OnTriggerEnter(Collider& other) override;

private:
    float lossPerHit = 0;
};

/// The disc, which weakens with each thing that it cuts through.
class Player8SpecialBullet : public PiercingPlayerBullet {
public:
    Player8SpecialBullet() : PiercingPlayerBullet(0.1f) {}
};
