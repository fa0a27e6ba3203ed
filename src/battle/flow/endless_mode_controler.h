// The endless mode: blocks of waves drawn from ever harder sectors, each ending in a boss, until the aircraft is down.
// Its score and rewards are kept in the backup record, so that a run outlasts the application.
#pragma once

#include "battle/waves/wave_loader.h"

namespace Brantle {

class EndlessModeControler : public BaseLoadWaveControler<EndlessModeControler> {
public:
    static constexpr int FuelEndless = 3;
    static constexpr int _numberWavePerBoss = 15;

    void StartGame();
    int CurrentEndless() const { return waveIndex; }

    /// Appends a block, from the sector that the current wave has reached, or else the nearest before it that has enemy
    /// waves. False when there is none.
    bool LoadWaveForEndless(std::vector<WaveData>& currentWaves) const;
    /// The same from any sector. Past the last, it draws from the last six levels.
    static bool AppendBlock(std::vector<WaveData>& currentWaves, int sector);

private:
    Routine LoadEndless();
    Routine LoadEndlessWave(const WaveData& record);
    void UseSkipItem(int id);
    void NoteProgress() const;
    void CheckRoundReward() const;
    void CheckRoundRewardWhenSkip() const;

    /// The power that the enemies are scaled to.
    int _currentCP = 0;
};

} // namespace Brantle
