// A level: what it costs, what it pays, how strong it is, and its waves.
#pragma once

#include "data/levels/wave_data.h"

#include <memory>

class Archive;

/// A sector has a background of its own, and ends with a boss.
inline constexpr int LevelsPerSector = 6;

struct LevelData {
    int FuelCost = 2;
    /// For the first clear, and for every later one.
    int CoinReward = 1000;
    int ReFightCoinReward = 1000;
    int CombatPower = 1000;
    /// The evolution parts of the first clear.
    int EvolveShipNum = 0;
    int EvolveShipId = 0;
    int EvolveDroneNum = 0;
    int EvolveDroneId = 0;
    std::vector<WaveData> Waves;

    int GetPartNum(int levelIndex, int newestLevel, bool isShip) const {
        return GetPartNum(levelIndex == newestLevel, isShip);
    }
    int GetPartNum(bool isSameLevel, bool isShip) const {
        return !isSameLevel ? 0 : isShip ? EvolveShipNum : EvolveDroneNum;
    }

    void Fields(Archive& archive);
};

using LevelRef = std::shared_ptr<const LevelData>;
