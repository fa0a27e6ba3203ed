// What the floors below the interface need to know of the tutorial.
#pragma once

#include "engine/core/per_run.h"

enum class TutorialKey {
    None = -1,
    AutoIngame,
    ShipCore,
    UpPower,
    ShowBomb,
    EndTutorialLvl,
    ToHangar,
    UpgradeShip,
    ToLootBox,
    OpenBox,
    UnlockEndless,
    DetailEndless,
    UnlockTrails,
    DetailTrails,
    UnlockSpooky,
    UnlockSpookyWeekendOnly,
    UnlockSpookyWeekendCountDown,
    UnlockBossBattle
};

struct TutorialState {
    /// True while the tutorial battle is being played. It is not saved.
    static inline PerRun<bool> InTutorialLvl;
};
