// The campaign progress at which each side mode opens.
#pragma once

#include "data/table.h"

struct UnlockLevelMode {
    int LevelUnlock = 0;
    SpritePath Icon;

    void Fields(Archive& archive);
};

struct UnlockLevelModeData : Table<UnlockLevelModeData> {
    static constexpr const char* Path = "UnlockLevelModeData";

    UnlockLevelMode UnlockLevelEndlessMode;
    /// The daily challenge.
    UnlockLevelMode UnlockLevelTrialMode;
    UnlockLevelMode UnlockLevelHalloweenMode;
    UnlockLevelMode UnlockLevelBossBattleMode;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
