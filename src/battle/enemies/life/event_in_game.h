// Tells the card that counts kills.
#pragma once

#include "engine/core/delegate.h"

struct EventInGame {
    /// Runs for every kill by damage. It ends with its owner, and so with its battle.
    static inline Delegate<> OnEnemiesDie;

    static void EnemyDie() { OnEnemiesDie(); }
    static void ClearAllEvent() { OnEnemiesDie = {}; }
};
