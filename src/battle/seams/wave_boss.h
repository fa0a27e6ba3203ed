// The battle's view of a boss: the component beside its `EnemyBase` that fights.
#pragma once

#include "data/levels/wave_data.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <optional>

/// Every boss keeps to this column about the middle of the field, from its entry to its end, and the HUD keeps out of
/// it, so that nothing of the interface ever covers a boss.
inline constexpr float BossColumnHalfWidth = 2.4f;

/// How much lower than on a 9:16 screen a boss comes to rest on a shorter one, such as 3:4: as much as the screen's top
/// is lower, so that the tallest bosses keep all of their art in view there too.
inline float BossRestDrop() {
    constexpr float TopAtNineBySixteen = 3 * 16.0f / 9;
    return std::max(0.0f, TopAtNineBySixteen - Screen::View().max.y);
}

/// Where the boss of a wave comes to rest, above the middle of the field.
inline Vec2 WaveBossRest() {
    return {0, 3.43f - BossRestDrop()};
}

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
