// The small records inside and around `PlayerInfo`. Their field names are keys of the save.
#pragma once

#include "data/aircraft/aircraft_data.h"

struct EndlessInfor {
    int TotalScore = 0;
    int BestWave = 0;
    /// An `EndlessRank`.
    int CurRank = 0;
    std::vector<int> SkipItemNumber = std::vector<int>(SkipItemCount);

    void Fields(Archive& archive);
};

struct PlayerProfile {
    bool IsVip = false;
    std::string Name;
    int AvatarID = 0;
    int FavoriteShipID = 0;

    void Fields(Archive& archive);
};

struct UnlockModeData {
    bool isUnlockEndlessMode = false, hasPlayEndlessMode = false;
    bool isUnlocDailyMode = false, hasPlayDailyMode = false;
    bool isUnlockHalloweenMode = false, hasPlayHalloweenMode = false;
    bool isUnlockBossBattleMode = false, hasPlayBossBattleMode = false;

    void Fields(Archive& archive);
};

/// What an online backup holds.
struct PlayerServerInfo {
    int Gold = 0;
    int Gem = 0;
    int IndexShip = 0;
    int IndexDrone = -1;
    std::vector<int> NumberItem, HighestScore;
    int CurrentLevel = 0;
    std::vector<ShipDataInfor> Ships, Drones;
};

struct PlayerHalloweenCandy {
    int number = 0;
};

struct PlayerHalloweenItem {
    int number = 0;
};
