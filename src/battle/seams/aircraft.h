// The battle's view of the player's aircraft.
#pragma once

#include "battle/seams/seam.h"
#include "engine/core/signal.h"

class Aircraft : public Component, public Seam<Aircraft> {
public:
    /// The aircraft is down, and no life card has saved it.
    Signal<> onPlayerHitBullet;

    virtual void StartAttack() = 0;
    /// Kills it, unless it is invulnerable or down already.
    virtual void HitPlayer() = 0;
    /// Ends its fire and flies it off the top.
    virtual void SetPlayerWin() = 0;

protected:
    void OnAttach() override { Offer(this); }
};
