/*
 * Runs one boss fight of the ladder, from the wave announcement to the win or game over popup.
 * LoadBattleMode spawns the boss and flies it in, then OfferSkip either starts its attack or asks
 * whether to skip it. The fight is settled by OnPlayerHit or OnBossDieAndEffect. Both set
 * `decided`, which the delayed steps check before acting on the boss, and both lead to EndGame,
 * where `ended` lets only the first result through.
 */
#include "modes/ladder/boss_battle_controller.h"

#include "battle/bullet_pools.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/seams/aircraft.h"
#include "battle/seams/battle_screens.h"
#include "battle/seams/wave_boss.h"
#include "bosses/frame/boss.h"
#include "data/bosses/boss_info_data.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "framework/events/event_dispatcher.h"
#include "modes/ladder/ladder_popups.h"
#include "platform/ads/pradd_ad_aggregate.h"
#include "ui/pages/loading.h"
#include "ui/theme.h"

namespace {

BossBattleLoader& Ladder() {
    return BossBattleLoader::Instance();
}

/// Chests are drawn tall enough to be told apart at a scale of 0.2, coins and gems at 1.
constexpr float ChestHeight = 3.2f, CoinHeight = 0.42f;

} // namespace

// LoadBattleMode subtracts this from the arrival height, so a larger value makes the boss stop
// lower. Bosses 2, 4, 5 and 9 get 0.
float BossBattleController::Offset(int bossNumber) {
    switch (bossNumber) {
    case 1:
    case 8:
        return diffPosY1;
    case 3:
        return diffPosY3 + 0.5f;
    case 6:
    case 7:
        return diffPosY2;
    case 10:
        return diffPosY3;
    default:
        return 0;
    }
}

void BossBattleController::OnAttach() {
    Instance = this;
    Offer(this);
    const DataConfig& theme = DataConfig::Instance();
    _dropGift._badGift = {theme.BadBoxSprite, ChestHeight};
    _dropGift._normalGift = {theme.NormalBoxSprite, ChestHeight};
    _dropGift._goodGift = {theme.GoodBoxSprite, ChestHeight};
    _dropGift._coin = {theme.CoinSprite, CoinHeight};
    _dropGift._gem = {theme.GemSprite, CoinHeight};
}

// Outside the boss mode the object turns itself off before subscribing, so hits on the aircraft
// never reach OnPlayerHit.
void BossBattleController::Wake() {
    if (GamePlayState::Instance().ModePlay != ModePlay::Boss) {
        Object().SetActive(false);
        return;
    }
    if (Aircraft::Exists())
        Aircraft::Current().onPlayerHitBullet.Add(this, &BossBattleController::OnPlayerHit);
}

// Null until LoadBattleMode has spawned the boss, and also when the spawned object carries no
// Boss, so callers test the result.
Boss* BossBattleController::FightingBoss() const {
    return _boss ? _boss->Find<Boss>() : nullptr;
}

// The stage shown is the one being fought: with 3 of 10 cleared it announces stage 4 of 10.
void BossBattleController::ShowBossInfo() const {
    const BossBattleLoader& ladder = Ladder();
    EventDispatcher::Dispatch(
        GameEvent::OnStartWave{ladder.StagesCleared() + 1, ladder.TotalStages(), 0, ModePlay::Boss, WaveType::Boss});
}

Routine BossBattleController::LoadBattleMode() {
    ShowBossInfo();
    co_await Seconds(2);
    // The aircraft can be hit during the two seconds above; the fight is then lost and no boss is
    // spawned.
    if (decided)
        co_return;
    const BossBattleLoader& ladder = Ladder();
    SceneObject& boss = EnemyPool::Instance()
                            ->Pool.Spawn(BossResouceLoader::Instance().GetByIdBossBattle(ladder.CurrentBossKey))
                            .Object();
    _boss = boss;
    float offset = 0;
    if (Boss* fighter = boss.Find<Boss>()) {
        const int number = fighter->Number();
        // A number outside the ladder's range keeps the boss's own values and an offset of 0.
        if (number >= 1 && number <= LastLadderBoss) {
            if (ladder.BossBattleEditData)
                if (const BossBattleEditDataBase* record = ladder.BossBattleEditData->Find(number))
                    fighter->AssignVariableInBossBattle(*record);
            offset = Offset(number);
        }
    }
    boss.SetLocalPosition({0, EntryHeight});
    // The tween runs at a speed, not for a set time, so a boss that rests lower takes longer to
    // arrive. The attack waits for OfferSkip on completion.
    Tween::LocalMoveY(boss, ArrivalHeight - offset - BossRestDrop(), EntrySpeed)
        .SpeedBased()
        .Ease(Ease::Linear)
        .OnComplete(this, &BossBattleController::OfferSkip);
    auto& life = boss.Get<EnemyBase>();
    BattleScreens::Current().InitHpBar(life.Hp, life.NumberBar);
    life.AddOnDieListener({this, &BossBattleController::OnBossDie});
}

// A bomb may have ended the boss on its way in, or the aircraft have fallen: then there is nothing to offer.
void BossBattleController::OfferSkip() {
    Boss* boss = FightingBoss();
    if (decided || !boss || !boss->EnemyBase->IsLive)
        return;
    // With no skip on offer the attack starts at once; otherwise the boss waits for the popup's
    // answer.
    if (!Ladder().AllowSkipThisBoss()) {
        boss->StartAttack();
        return;
    }
    // Both answers look the boss up again when they run, because the fight may have been decided
    // while the popup was open.
    OnShowSkipPopup({this, [this] { StartRoutine(DelayStartAttackBoss()); }},
                    {this, [this] {
                         if (Boss* skipped = FightingBoss(); skipped && !decided)
                             skipped->EnemyBase->Die(true, true);
                     }});
}

void BossBattleController::OnShowSkipPopup(const Delegate<>& startAttackBeforeSkip, const Delegate<>& destroyBoss) {
    LadderPopups::Current().ShowSkipBossBattle(startAttackBeforeSkip, destroyBoss);
}

// Gives the player a second after the popup, then checks again that the boss is alive and the
// fight still open.
Routine BossBattleController::DelayStartAttackBoss() {
    co_await Seconds(1);
    if (Boss* boss = FightingBoss(); boss && !decided && boss->EnemyBase->IsLive)
        boss->StartAttack();
}

// A death that is reported once the win popup shows comes too late to undo the win.
void BossBattleController::OnPlayerHit() {
    if (ended)
        return;
    // A hit in the two seconds between the boss's death and the win popup still gets here. It sets
    // IsOverMode and shows the game over popup, and OnBossDieAndEffect then skips its own EndGame.
    decided = true;
    if (_boss)
        _boss->Get<EnemyBase>().CanAttack = false;
    *BossBattlePlayInfo::PlayTime = 0;
    Ladder().IsOverMode = true;
    EndGame(false);
}

void BossBattleController::EndGame(bool isOverBoss) {
    if (ended)
        return;
    ended = true;
    if (Boss* boss = FightingBoss())
        boss->StopAttack();
    BossBattleLoader& ladder = Ladder();
    const BossBattleMode mode = ladder.CurrentMode();
    const int cleared = ladder.StagesCleared(), total = ladder.TotalStages();
    if (isOverBoss) {
        // Read only for display: ReceiveGift has already added the gems and coins to the player.
        const Currency currency = ladder.GetCurrencyInABoss();
        LadderPopups::Current().ShowGameWinBossBattle(mode, ladder.GetGiftsInABoss(), currency.Gem, currency.Coin,
                                                      total, cleared);
    } else {
        // The label carries the mode's name and the boss key, so key 4 ends it with "bossKey4".
        const std::string label = Format("over_bossBattle_mode_{0}_bossKey{1}", EnumName(mode), ladder.CurrentBossKey);
        LadderPopups::Current().ShowGameOverBossBattle(mode, total, cleared, label);
    }
}

// Rewards are granted before the wait, so a hit during those two seconds does not take them back.
Routine BossBattleController::OnBossDieAndEffect() {
    decided = true;
    GiftInfo gift;
    Currency currency;
    ReceiveGift(gift, currency);
    DropGiftEffect(gift, currency);
    co_await Seconds(2);

    BossBattleLoader& ladder = Ladder();
    // An aircraft that is down stays down.
    if (!ladder.IsOverMode && Aircraft::Exists())
        Aircraft::Current().SetPlayerWin();
    EnemyBulletPool::Instance()->DespawnAll();
    GameData::Instance().SavePlayerInfo();
    EventDispatcher::Dispatch(GameEvent::OnEndWave{});
    if (!ladder.IsOverMode)
        EndGame(true);

    // EndGame has already read the count of cleared stages, so the win popup shows the figure from
    // before this unlock.
    ladder.UnlockLevel(ladder.GetLevelUnlocked() + 1);
    if (ladder.IsCompletedMode) {
        *BossBattlePlayInfo::PlayTime = 0;
        ladder.AwardGiftsInWinMode();
    }
}

// Adds the whole reward to the player's data, while the two out parameters only tell
// DropGiftEffect what to show.
void BossBattleController::ReceiveGift(GiftInfo& giftInfo, Currency& currencyInfo) {
    const BossBattleLoader& ladder = Ladder();
    const Currency currency = ladder.GetCurrencyInABoss();
    GameData& data = GameData::Instance();
    data.PlayerInfo.AddGem(currency.Gem, ChangeCurrencyArea::BossBattle, "");
    data.PlayerInfo.AddGold(currency.Coin, ChangeCurrencyArea::BossBattle, "");

    const BossBattleLoader::GiftsCount gifts = ladder.GetGiftsCount();
    data.Inventory.AddTreasure(int(TreasureType::Bad), gifts.Bad);
    data.Inventory.AddTreasure(int(TreasureType::Normal), gifts.Normal);
    data.Inventory.AddTreasure(int(TreasureType::Good), gifts.Good);
    data.Inventory.SaveData();

    // Picks a single kind for the effect, in the order bad, normal, good. With 0 bad, 2 normal and
    // 1 good it gives kind 2, count 2, though the inventory has received all three chests.
    giftInfo = gifts.Bad > 0      ? GiftInfo{1, gifts.Bad}
               : gifts.Normal > 0 ? GiftInfo{2, gifts.Normal}
               : gifts.Good > 0   ? GiftInfo{3, gifts.Good}
                                  : GiftInfo{};
    currencyInfo = currency;
}

void BossBattleController::DropGiftEffect(GiftInfo giftInfo, Currency currency) {
    if (!Aircraft::Exists())
        return;
    auto& drop = Object().AddChild("DropGift").Add<DropGiftBBController>();
    // Copies only the DropGiftLooks part, the sprites and heights set in OnAttach, and leaves the
    // rest of the new component as it is.
    static_cast<DropGiftLooks&>(drop) = _dropGift;
    // From the middle of the boss's figure, which may hang well below the point it stands on.
    if (Boss* boss = FightingBoss(); boss && boss->Anim)
        drop.SetPosition(boss->Anim->Object().ToWorld().Point(boss->Anim->Bounds().Center()));
    else if (_boss)
        drop.SetPosition(_boss->Position());
    const SceneObject& player = Aircraft::Current().Object();
    // Chests take precedence, and gems and coins drop only when there is no chest. Coins are
    // divided by 100 for the effect, so 500 are passed as 5; the amount granted is not affected.
    if (giftInfo.kind != 0 && giftInfo.count != 0)
        drop.DropGift(player, giftInfo.kind, giftInfo.count, 0.2f, 1, 100, 1.3f);
    else if (currency.Gem != 0 || currency.Coin != 0)
        drop.DropCurrency(player, currency.Gem, currency.Coin / 100, 1, 1, 100, 1.3f);
}

// The scene loads from the callback, so the change waits until the interstitial gate calls back.
Routine BossBattleController::LoadGameScene() {
    co_await Seconds(0.5f);
    PraddAdAggregate::instance->GateInterstitial({this, [] { LoadingController::Instance().LoadGamingScene(); }});
}
