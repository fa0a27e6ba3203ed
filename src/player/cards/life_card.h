// The revivals that a Life card has earned in this battle.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/per_run.h"

class LifeCard {
public:
    /// Runs when a life is spent.
    static inline Delegate<> UseItem;

    static void InitData() { ClearAllLife(); }
    static void ClearAllLife() { _currentLife = 0; }
    static int GetMaxLife() { return 3; }
    static int GetCurrentLife() { return _currentLife; }
    static bool IsCanRevive() { return GetCurrentLife() > 0; }

    /// False when the store is full.
    static bool IncreaseLife() {
        if (GetCurrentLife() >= GetMaxLife())
            return false;
        ++*_currentLife;
        return true;
    }

    static void UseLife() {
        if (!IsCanRevive())
            return;
        --*_currentLife;
        UseItem();
    }

private:
    static inline PerRun<int> _currentLife;
};
