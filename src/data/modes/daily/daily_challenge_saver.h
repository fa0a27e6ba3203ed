// The saved record of today's challenges: one campaign level for each row of the table.
#pragma once

#include "engine/core/archive.h"

struct DailyChallengeInfor {
    /// A level number, from 1; 0 before the first draw.
    int Lvl = 0;
    bool IsDone = false;

    /// Whether there is a level, and a player whose newest level has this index has reached it.
    bool CanPlay(int currentLevel) const { return Lvl >= 1 && Lvl - 1 <= currentLevel; }

    void Fields(Archive& archive);
};

struct DailyChallengeSaver {
    static constexpr const char* Key = "DailyChallengeSaver";

    std::vector<DailyChallengeInfor> DailyInfor;

    void LoadData();
    void SaveData() const;

    /// Done or not.
    bool IsChallenge(int lvl) const;

    // Each of these saves.
    /// Draws new levels.
    void SetDailyChallenge();
    /// Pays the first open challenge of that level number, if there is one.
    void SetDoneChallenge(int curLvl);

    void Fields(Archive& archive);
};
