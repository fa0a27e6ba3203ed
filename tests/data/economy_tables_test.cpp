// The limits of the economy's and the event modes' tables: each case breaks one in the real table.
#include "data/aircraft/aircraft_tables.h"
#include "data/check.h"
#include "data/economy/calendar/daily_reward_data.h"
#include "data/economy/chests/treasure_data.h"
#include "data/economy/market/black_market_data.h"
#include "data/economy/packs/pack_data.h"
#include "data/economy/shop/shop_coin_data.h"
#include "data/economy/spin/spin_data.h"
#include "data/modes/daily/daily_challenge_data.h"
#include "data/modes/halloween/halloween_data.h"
#include "data/modes/ladder/boss_battle_data.h"
#include "data/quests/quest_data.h"
#include "support/engine_test.h"

#include <set>

namespace {

using EconomyTables = EngineTest;

// Installs a spoiled copy of the real table, runs the check over the tables and looks for `fault`
// in the joined messages. Each message must also name T's own file, so a fault found in another
// table fails the test. `spoil` is a plain function pointer, so the lambdas passed to it cannot
// capture anything.
template <class T>
void ExpectRefused(const char* fault, void (*spoil)(T&)) {
    // Copied, so that the spoiling touches only this table until SetInstance puts it in place.
    T table = *T::Instance();
    spoil(table);
    T::SetInstance(table);
    std::string found;
    for (const TableFault& one : CheckTables()) {
        EXPECT_THAT(one.File, testing::HasSubstr(T::Path)) << one.Message;
        found += one.Message + "\n";
    }
    EXPECT_THAT(found, testing::HasSubstr(fault));
    // Drops the spoiled table. Otherwise the next call for the same T would copy it, and the
    // faults would pile up.
    T::Release();
}

TEST_F(EconomyTables, TheCheckRefusesWhatThePagesCannotUse) {
    // Two equal values are enough to be refused: each row must be strictly above the one before.
    ExpectRefused<ShopCoinData>("does not rise", [](auto& t) { t.Coins[2].Value = t.Coins[1].Value; });
    ExpectRefused<ShopCoinData>("whole gems", [](auto& t) { t.Fule[1].BuyType = ShopCoinBuyType::Free; });
    ExpectRefused<ShopCoinData>("one video row", [](auto& t) { t.Gem.clear(); });
    // The extra row doubles the last value, so the list still rises and only its length is wrong.
    ExpectRefused<ShopCoinData>("more than 5 rows", [](auto& t) {
        t.Coins.push_back(t.Coins.back());
        t.Coins.back().Value *= 2;
    });
    ExpectRefused<PackData>("no StarterPack5", [](auto& t) { t.PackInfor.pop_back(); });
    // The number of items has to divide the circle evenly: 6 items would take 60 degrees each,
    // while 7 would not come out whole.
    ExpectRefused<SpinData>("divide 360", [](auto& t) { t.Items.push_back(t.Items[0]); });
    ExpectRefused<SpinData>("Items[0]", [](auto& t) { t.Items[0].Type = AllRewardType::Card; });
    ExpectRefused<BlackMarketData>("not 100", [](auto& t) { t.Slot[1].SlotInfor.pop_back(); });
    // A draw would pass the last offer.
    ExpectRefused<BlackMarketData>("sum to 90", [](auto& t) { t.Slot[0].SlotInfor.back().Rate -= 10; });
    // The market has six slots, so one more makes seven.
    ExpectRefused<BlackMarketData>("not 1 to 6", [](auto& t) { t.Slot.push_back(t.Slot[0]); });
    ExpectRefused<BlackMarketData>("no ItemIcon", [](auto& t) { t.Slot[2].SlotInfor[1].ItemIcon.clear(); });
    ExpectRefused<DailyRewardData>("AfterRookies has", [](auto& t) { t.AfterRookies.pop_back(); });
    // The number of rows in lsRate is tied to timeToGetTarget. This case moves the time and leaves
    // the rows alone; the case with 5 rows does the reverse, and both are reported as a wrong row
    // count.
    ExpectRefused<TreasureData>("lsRate has", [](auto& t) { ++t.lsTreasureInfor[0].timeToGetTarget; });
    // Swapping two weights leaves their sum as it was, so the fault can come only from Drone's own
    // share.
    ExpectRefused<TreasureData>("no Drone card", [](auto& t) { std::swap(t.lsCardRate[0].CP, t.lsCardRate[0].Drone); });
    ExpectRefused<TreasureData>("lsRate has 5 rows", [](auto& t) { t.lsTreasureInfor[2].lsRate.pop_back(); });
    // One point less here and one point more in the next case show that the weights must make
    // exactly 100, with no slack on either side.
    ExpectRefused<TreasureData>("lsRate[1]: the weights sum to 99",
                                [](auto& t) { --t.lsTreasureInfor[0].lsRate[1].Coin; });
    ExpectRefused<TreasureData>("earnedTargetRate: the weights sum to 101",
                                [](auto& t) { ++t.lsTreasureInfor[1].earnedTargetRate.Gem; });
    // Progress comes only from reports of a type together with an ExtendId, so a quest whose pair
    // is never reported could not be finished.
    ExpectRefused<AchievementData>("nothing reports", [](auto& t) { t.Achievement[1].ExtendId = -1; });
    ExpectRefused<MissionData>("nothing reports", [](auto& t) { t.Mission[0].Type = QuestType::KillEnemy; });
    ExpectRefused<MissionData>("a new player could not do PlayMode", [](auto& t) {
        t.Mission[0].Type = QuestType::PlayMode;
        t.Mission[0].ExtendId = 1;
    });
    ExpectRefused<MissionData>("coins or gems", [](auto& t) { t.Mission[0].Infor[0].RewardType = AllRewardType::Box; });
    ExpectRefused<AvatarData>("never be unlocked", [](auto& t) { t.AvatarInfor.back().NumberNeeded = 10; });
    ExpectRefused<DailyChallengeData>("within the campaign", [](auto& t) { t.LsChallenge[0].MaxLvl = 79; });
    ExpectRefused<DailyChallengeData>("last offer", [](auto& t) { t.Rewards.pop_back(); });
    // Taking 2 from one weight leaves a sum of 98.
    ExpectRefused<HalloweenData>("not 100", [](auto& t) { t.rate[4].common -= 2; });
    // Another row already has key 1, and a boss may stand only once in a list.
    ExpectRefused<BossBattleData>("twice", [](auto& t) { t.BossesInfoEasyMode.BossesInfoEasyMode[1].BossKey = 1; });
    ExpectRefused<BossBattleData>("cannot", [](auto& t) { t.BossesInfoHardMode.BossesInfoHardMode[0].BossKey = 12; });
}

TEST_F(EconomyTables, EveryCraftAndItsPartsCanBeEarned) {
    // Holds type and id together, because ship 3 and drone 3 are different prizes. A set, since
    // several places may offer the same one.
    std::set<std::pair<AllRewardType, int>> offered;
    for (const BlackMarketSlot& slot : BlackMarketData::Instance()->Slot)
        for (const BlackMarketSlotInfor& offer : slot.SlotInfor)
            offered.emplace(offer.ItemType, offer.ItemExtendId);
    for (const DailyChallengeReward& offer : DailyChallengeData::Instance()->Rewards)
        offered.emplace(offer.Type, offer.ExtendId);
    for (const HalloweenRewardInfor& offer : HalloweenData::Instance()->rewardInfor)
        offered.emplace(offer.Type, offer.ExtendId);
    for (const RewardInfor& prize : PackData::Instance()->Find(PackType::StarterPack4)->RewardInfors)
        offered.emplace(prize.RewardType, prize.ExtendId);

    // A craft has to be had whole in one of three ways: it is craft 0, a level unlocks it, or some
    // place offers it. A craft 3 with LevelUnlock -1 therefore needs the pair {whole, 3} among the
    // offers. Its parts have no such exceptions and must be offered for every craft, craft 0
    // included.
    const auto expectEarnable = [&](const auto& roster, AllRewardType whole, AllRewardType part) {
        for (const AircraftDetails& craft : roster) {
            EXPECT_TRUE(craft.Id == 0 || craft.LevelUnlock >= 0 || offered.contains({whole, craft.Id})) << craft.Name;
            EXPECT_TRUE(offered.contains({part, craft.Id})) << craft.Name;
        }
    };
    expectEarnable(ShipsUpgradeData::Instance()->Ships, AllRewardType::Ship, AllRewardType::ShipPart);
    expectEarnable(DronesUpgradeData::Instance()->Drones, AllRewardType::Drone, AllRewardType::DronePart);
}

} // namespace
