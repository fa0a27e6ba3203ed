// The boss ladder's key dictionaries, installed as the ladder page's views install them, for tests that fight or count
// a ladder without its page.
#pragma once

#include "data/modes/ladder/boss_battle_loader.h"

inline void InstallLadderKeys(BossBattleLoader& loader) {
    const std::array dictionaries{&loader.BossesEasyKey, &loader.BossesMediumKey, &loader.BossesHardKey};
    for (const BossBattleMode mode : BossBattleModes) {
        BossBattleLoader::BossesKey& keys = *dictionaries.at(std::size_t(mode));
        keys.clear();
        for (int place = 1; const BossBattleInfo& boss : loader.BossBattleData->Ladder(mode))
            keys.emplace(boss.BossKey, place++);
    }
}
