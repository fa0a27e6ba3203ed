// One fight of the boss ladder, in the battle scene: it brings in the boss that the run has reached, offers to skip a
// boss that an earlier run got past, and ends the fight once, with a win that pays the boss and moves the ladder on,
// or with a loss. The scene is loaded again for each further boss.
#pragma once

#include "battle/seams/boss_ladder.h"
#include "data/modes/ladder/boss_battle_loader.h"
#include "modes/ladder/drop_gift.h"

class Boss;

class BossBattleController : public Component, public BossLadder {
public:
    static inline Handle<BossBattleController> Instance;

    /// How much lower than the others some bosses stand, by the shape of their bodies.
    static constexpr float diffPosY1 = 0.5f, diffPosY2 = 0.8f, diffPosY3 = 1.3f;
    /// A boss comes down from this height to `ArrivalHeight` less its offset, at `EntrySpeed` units a second.
    static constexpr float EntryHeight = 6, ArrivalHeight = 4, EntrySpeed = 2;
    static constexpr const char* IsWonModeKey = GiftWonModeInfo::IsWonModeKey;

    /// The chests, or else the coins or gems, that fly out of a beaten boss.
    struct GiftInfo {
        int kind = 0, count = 0;
        bool operator==(const GiftInfo&) const = default;
    };
    using Currency = BossBattleLoader::Currency;

    /// What each boss death's effect is made of.
    DropGiftLooks _dropGift;
    /// The boss of this fight, once it is spawned.
    Handle<SceneObject> _boss;

    /// The boss of that number stands this much lower.
    static float Offset(int bossNumber);
    /// Grants a completed difficulty's gift: `count` chests of the kind (1 to 3).
    static void ReceiveGiftWinMode(int kindOfGift, int count) { GiftWonModeInfo::Grant(kindOfGift, count); }

    void StartGame() override { StartRoutine(LoadBattleMode()); }
    /// Loads the battle again, for the next boss.
    void NextBoss() { StartRoutine(LoadGameScene()); }
    void OnPlayerHit();
    /// Opens the win popup, or the loss popup.
    void EndGame(bool isOverBoss);
    void ShowBossInfo() const;
    void OnShowSkipPopup(const Delegate<>& startAttackBeforeSkip, const Delegate<>& destroyBoss);
    void OnBossDie() { StartRoutine(OnBossDieAndEffect()); }
    /// Pays the current boss, and says what to show of it: only the first kind of chest that it pays.
    void ReceiveGift(GiftInfo& giftInfo, Currency& currencyInfo);
    void DropGiftEffect(GiftInfo giftInfo, Currency currency);

    Routine LoadGameScene();

    /// The boss has died or the aircraft is down: nothing more may start.
    bool Decided() const { return decided; }
    /// A popup has ended the fight.
    bool Ended() const { return ended; }

private:
    void OnAttach() override;
    void Wake() override;

    Routine LoadBattleMode();
    Routine DelayStartAttackBoss();
    Routine OnBossDieAndEffect();
    void OfferSkip();
    Boss* FightingBoss() const;

    bool decided = false, ended = false;
};
