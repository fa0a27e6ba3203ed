// The battle's view of a boss: the component beside its `EnemyBase` that fights.
#pragma once

#include "data/levels/wave_data.h"
#include "engine/scene/component.h"

#include <optional>

/// Every boss keeps to this column about the middle of the field, from its entry to its end, and the HUD keeps out of
/// it, so that nothing of the interface ever covers a boss.
inline constexpr float BossColumnHalfWidth = 2.4f;

class WaveBoss : public Component {
public:
    /// Its wave, from the end of its entry on. A boss of the ladder has none.
    std::optional<WaveData> BossWave;

    /// Takes its own record from the table for wave play. Called right after it is spawned.
    virtual void TakeWaveTuning() = 0;
    virtual void StartAttack() = 0;
    /// For the Halloween boss, which attacks sooner each time it comes.
    virtual void ShortenAttackInterval(float /*seconds*/) {}
};
