// The Halloween event: lap after lap of its levels, each harder than the last, for as many pumpkins as can be caught.
#pragma once

#include "battle/waves/wave_loader.h"
#include "data/kinds.h"
#include "data/levels/level_data.h"

namespace Brantle {

class HalloweenModeController : public BaseLoadWaveControler<HalloweenModeController> {
public:
    /// The pumpkins caught, by rarity.
    std::array<int, HalloweenItemTypeCount> halloweenItems{};
    /// Started so far.
    int waves = 0;
    /// Laps completed, up to the last step of difficulty.
    int reloadTime = 0;
    int bossCount = 0;

    void StartGame();
    /// The bosses at the ends of the three stretches of a level burst into pumpkins.
    void KilledBoss(const EnemyBase& boss) const;
    static void SpawnHalloweenItem(int number, const EnemyBase& enemyBase);
    void ResetAll() { waves = reloadTime = 0; }

private:
    Routine LoadHalloween();
    /// Makes the wave harder each time that it comes round, and returns its HP scale.
    float GrowPow(WaveData& record) const;
    void SetBoss(SceneObject& boss, const WaveData& record) override;
};

} // namespace Brantle
