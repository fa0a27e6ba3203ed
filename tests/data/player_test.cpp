/*
 * Puts a player with the default start of 1000 gold through spending, rewards, battles, upgrades,
 * evolution and cards, and checks the exact balances and counts left behind. Some tests listen to
 * the data signals to see what was announced as well as what changed. Others relaunch before
 * reading, so that a change made only in memory would fail them.
 */
#include "data/aircraft/aircraft_data_show.h"
#include "data/cards/card_data.h"
#include "data/data_signals.h"
#include "data/economy/packs/pack_data.h"
#include "data/game_play_state.h"
#include "support/game_data_test.h"

#include <climits>

using testing::ElementsAre;

namespace {

using PlayerTest = GameDataTest;
constexpr auto Area = ChangeCurrencyArea::Shop;

TEST_F(PlayerTest, SpendingIsRefusedDiscountedAndSaturated) {
    std::vector<int> moves;
    // Refused and zero moves must not be announced. The 20 percent VIP discount turns 100 into 80,
    // a discounted price of 0 still costs 1, and without the discount flag 100 stays 100. The
    // debug purchase costs nothing, so 1000 - 80 - 1 - 100 leaves 819.
    DataSignals::OnCurrencyMoved->Add(&Data(), [&](AllRewardType, int amount) { moves.push_back(amount); });
    EXPECT_FALSE(Player().UseGold(1001, Area, true));
    EXPECT_FALSE(Player().UseFuel(21));
    Player().AddGold(0, Area);

    PackData packs = *PackData::Instance();
    packs.VipPack.Discount = 20;
    PackData::SetInstance(packs);
    Player().SetVip(true);
    EXPECT_FALSE(Player().CheckGold(1001));
    EXPECT_TRUE(Player().UseGold(100, Area, true));
    EXPECT_TRUE(Player().UseGold(0, Area, true));
    EXPECT_TRUE(Player().UseGold(100, Area, false));
    Player().DebugTest = true;
    EXPECT_TRUE(Player().UseGold(5000, Area, false));
    EXPECT_THAT(moves, ElementsAre(-80, -1, -100));
    EXPECT_EQ(Player().Gold(), 819);

    Player().AddGold(INT_MAX, Area);
    EXPECT_EQ(Player().Gold(), INT_MAX);
}

TEST_F(PlayerTest, EveryKindOfRewardIsGrantedAndSaved) {
    using enum AllRewardType;
    const struct {
        AllRewardType type;
        // A function instead of a stored value, because the figure has to be read from the data
        // loaded after the relaunch. Each reward is given with id 2 and amount 5, though a ship or
        // drone simply arrives at level 1.
        int (*read)();
        int expected;
    } cases[] = {{Coin, [] { return Player().Gold(); }, 1005},
                 {Gem, [] { return Player().Gem(); }, 5},
                 {Fuel, [] { return Player().Fuel(); }, 25},
                 {Box, [] { return Data().Inventory.Treasures[2].num; }, 5},
                 {Candy, [] { return Data().Inventory.Candies; }, 5},
                 {IngameItem, [] { return Player().GetNumberItem(2); }, 5},
                 {SkipEndless, [] { return Player().PLayerEndlessInfor().SkipItemNumber[2]; }, 5},
                 {Ship, [] { return Aircraft().Ships[2].Level; }, 1},
                 {Drone, [] { return Aircraft().Drones[2].Level; }, 1},
                 {Pumpkin, [] { return Data().Inventory.HalloweenItems[2]; }, 5},
                 {DailyChallengeTicket, [] { return Data().Inventory.DailyChallengeExTicket; }, 5},
                 {ShipPart, [] { return Aircraft().Ships[2].EvolveItemNum; }, 5},
                 {DronePart, [] { return Aircraft().Drones[2].EvolveItemNum; }, 5},
                 {UnlockLvl, [] { return Player().CurrentLevel(); }, 5}};
    for (const auto& c : cases) {
        Player().GetAllRewardType(c.type, 2, 5, Area);
        KillAndLaunch();
        EXPECT_EQ(c.read(), c.expected) << EnumName(c.type);
    }
}

TEST_F(PlayerTest, NewsOfAnItemWaitsOnlyWhileNoBadgeListens) {
    Player().AddItem(1, 1);
    int heard = 0;
    DataSignals::OnStorageItemAdded->Add(&Data(), [&] { ++heard; });
    // With a listener present the item is announced and not queued. Item 4 does not exist, as the
    // slots run from 0 to 3, so it raises no signal and heard stays at 1.
    Player().AddItem(2, 1);
    Player().AddItem(4, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(GamePlayState::Instance().notifiItemDatas, ElementsAre(NotifiItemData{AllRewardType::IngameItem, 1}));
}

TEST_F(PlayerTest, BattlesLeaveTheirBestScoresAndRewards) {
    GamePlayState& battle = GamePlayState::Instance();
    battle.CurrentLevelSelect = 2;
    for (const int score : {70, 30}) {
        battle.SetInGameScore(score);
        Player().FinishLevel();
    }
    // This reference serves only until the relaunch. The checks after it fetch BackupData again,
    // to see that paying the rewards also emptied the saved run.
    BackupData& run = Data().BackupData;
    run.EndlessScore = 500;
    run.EndlessRound = 9;
    run.GetEndlessReward(int(EndlessRewardType::LvlUp5), 2);
    run.GetEndlessReward(int(EndlessRewardType::GoodBox), 1);
    Player().FinishEndless();
    run.EarnEndlessReward();
    KillAndLaunch();

    EXPECT_THAT(Player().HighestScore(), ElementsAre(0, 0, 70));
    EXPECT_EQ(Player().PLayerEndlessInfor().TotalScore, 500);
    EXPECT_EQ(Player().PLayerEndlessInfor().BestWave, 9);
    EXPECT_EQ(Player().GetNumberItem(1), 2);
    EXPECT_EQ(Data().Inventory.Treasures[2].num, 1);
    EXPECT_FALSE(Data().BackupData.IsHasReward());
    EXPECT_EQ(Data().BackupData.EndlessScore, 0);
}

TEST_F(PlayerTest, CraftAreBoughtThenLevelledAndNothingIsChargedAtTheTop) {
    const auto ships = ShipsUpgradeData::Instance();
    const ShipUpgradeData& row = ships->Ships[1];
    EXPECT_FALSE(Data().Upgrade(EquipmentType::Ship, 1, true));
    // Exactly enough for two steps: the first upgrade buys the ship at level 1, the second pays
    // for level 2. A balance of 0 afterwards proves that both were charged.
    Player().SetGold(row.CoinPrice + row.Levels[1].Coin);
    EXPECT_TRUE(Data().Upgrade(EquipmentType::Ship, 1, true));
    EXPECT_TRUE(Data().Upgrade(EquipmentType::Ship, 1, true));
    EXPECT_EQ(Aircraft().Ships[1].Level, 2);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Data().GetIndexStrongestShip(), 1);

    Player().SetGold(1'000'000);
    Aircraft().Ships[1].Level = AircraftLevelCount;
    EXPECT_FALSE(Data().Upgrade(EquipmentType::Ship, 1, true));
    EXPECT_FALSE(Data().Upgrade(EquipmentType::Drone, 99, true));
    EXPECT_FALSE(Data().Upgrade(EquipmentType::Card, 0, true));
    EXPECT_EQ(Player().Gold(), 1'000'000);
}

TEST_F(PlayerTest, ACraftEvolvesAtEachCapUpToTheLastRank) {
    for (int rank = 1; rank <= AircraftRankCount; ++rank) {
        // Each rank allows 30 more levels, so the drone is set to the cap of its present rank. The
        // loop depends on the evolution at the end of the previous pass having raised that rank.
        Aircraft().Drones[0].Level = rank * 30;
        const auto show = std::dynamic_pointer_cast<AircraftDataShow>(Data().GetDataDrone()[0]);
        EXPECT_EQ(show->LevelShow(), fmt::format("{0} / {0}", rank * 30));
        EXPECT_EQ(show->CheckCanEvolve(), rank < AircraftRankCount);
        EXPECT_EQ(Aircraft().EvolveAircraft(false, 0), rank < AircraftRankCount);
    }
    EXPECT_EQ(Aircraft().Drones[0].Rank, AircraftRankCount);
}

TEST_F(PlayerTest, TheCampaignGivesACraftOrElseItsPartsOnce) {
    int announced = 0;
    DataSignals::OnUnlockReward->Add(&Data(), [&] { ++announced; });
    Aircraft().BuyShip(1, true);
    Player().SetCurrentLevel(ShipsUpgradeData::Instance()->Ships[2].LevelUnlock);
    EXPECT_EQ(Data().CheckShipUnlock().size(), 1u);
    Data().GetShipRewardIfUnlocked();
    // The second call must give nothing more. Ship 1 was already bought, so its reward became 50
    // parts, not 100 after two calls, while ship 2 was missing and came as the ship itself.
    Data().GetShipRewardIfUnlocked();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Aircraft().Ships[1].EvolveItemNum, 50);
    EXPECT_EQ(Aircraft().Ships[2].EvolveItemNum, 0);
    EXPECT_TRUE(Data().CheckHaveUnlockShip(2));
}

TEST_F(PlayerTest, PowerAddsUpAndScalesTheEnemies) {
    EXPECT_EQ(Data().GetPlayerCp(), 1000);
    EXPECT_EQ(Data().CalculateHpScale(2000), 4);
    EXPECT_EQ(Data().CalculateHpScale(1000), 1.5f);
    Player().SetIndexDrone(0);
    Player().SetCard({0, 0, 0, {24.5f, 0, 7}});
    EXPECT_EQ(Data().GetPlayerCp(), 1125);
    // There are only three numerals, so position 9 falls back to the last one, 7. A bonus of a
    // type the card does not have gives the neutral factor 1.
    EXPECT_EQ(Data().GetNumeralCard(CardType::CombatPower, 9), 7);
    EXPECT_EQ(Data().GetPercentCard(CardType::CoinBonus, 0), 1);
}

TEST_F(PlayerTest, CardsAreListedMarkedAndRemovedByPosition) {
    Inventory& inventory = Data().Inventory;
    const int shield = CardData::Instance()->CardIndex(CardType::Shield, StarType::Epic);
    for (int level = 0; level < 4; ++level)
        inventory.AddCard({shield, 0, level, {3.456f, 20, 0}});
    PlayerCard::ChangeFavoriteCard(inventory.Cards, 1, 0);
    PlayerCard::ChangeFavoriteCard(inventory.Cards, 1, 2);
    // Both positions refer to the list before removal, so the cards added first and third remain.
    // The favourite mark of slot 1 had already moved from the first to the third, as a slot marks
    // one card.
    inventory.RemoveCard({1, 3});
    EXPECT_FALSE(inventory.Cards[0].IsFavorite[1]);
    EXPECT_TRUE(inventory.Cards[1].IsFavorite[1]);

    // The card at position 0 is left out. The other has level 2, shown as 3 because players count
    // from one.
    const ItemShowList list = inventory.GetAllCard(0, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0]->IsSelected);
    EXPECT_EQ(list[0]->LevelShow(), "3");
    EXPECT_EQ(list[0]->Info(), "持续: 3.46 s\n冷却: 20秒");
}

} // namespace
