// The boss ladder's view of the popups over its fights, which live on the floor of the battle screens.
#pragma once

#include "battle/seams/seam.h"
#include "data/modes/ladder/boss_battle_records.h"
#include "engine/core/delegate.h"

#include <string>
#include <vector>

class LadderPopups : public Seam<LadderPopups> {
public:
    /// `gifts` has one gift kind for each chest that the boss paid; `cleared` is the boss's place in the ladder, from
    /// 0.
    virtual void ShowGameWinBossBattle(BossBattleMode mode, const std::vector<int>& gifts, int gem, int coin,
                                       int totalStages, int cleared) = 0;
    /// `adsPos` names the loss for the interstitial that may come first.
    virtual void ShowGameOverBossBattle(BossBattleMode mode, int totalStages, int cleared,
                                        const std::string& adsPos) = 0;
    /// Offers to skip the boss that has just arrived: `attack` when the player declines, `destroy` when they skip.
    virtual void ShowSkipBossBattle(const Delegate<>& attack, const Delegate<>& destroy) = 0;

protected:
    ~LadderPopups() = default;
};
