/*
 * Checks the game's data tables through the shared game data fixture. The consistency check is run
 * on the tables as they load and again after one value has been spoiled, with the faults flattened
 * into text for matching. Other tests parse small JSON snippets, drop the loaded tables while
 * pointers to their rows are held, and look up rows out of range. The last one plays the
 * campaign's economy level by level, spending each reward before the next level is measured.
 */
#include "data/aircraft/aircraft_tables.h"
#include "data/cards/card_data.h"
#include "data/check.h"
#include "data/levels/level_data.h"
#include "data/tables/endless_data.h"
#include "data/tables/item_tables.h"
#include "support/game_data_test.h"

#include <climits>

using testing::HasSubstr;

namespace {

using TablesTest = GameDataTest;

// Gives one "file: message" line per fault, so an empty text means that the check found nothing.
std::string Faults() {
    std::string text;
    for (const TableFault& fault : CheckTables())
        text += fault.File + ": " + fault.Message + "\n";
    return text;
}

// T has to be named by the caller, since it can't be deduced from a lambda; the lambda must
// capture nothing to convert to the plain function pointer. The change is made on a copy that is
// then installed as the instance. Release has to follow the check, or the next call would copy a
// table that is already spoiled.
template <class T>
std::string FaultsWith(void (*spoil)(T&)) {
    T table = *T::Instance();
    spoil(table);
    T::SetInstance(table);
    std::string faults = Faults();
    T::Release();
    return faults;
}

TEST_F(TablesTest, TheShippedTablesPassTheCheck) {
    EXPECT_EQ(Faults(), "");
}

TEST_F(TablesTest, TheCheckNamesTheFileAndTheFault) {
    EXPECT_THAT(FaultsWith<ShipsUpgradeData>([](auto& t) { t.Ships[2].EvolveDatas[1].MaxLvl = 5; }),
                HasSubstr("assets/data/ShipsUpgradeData.json: 三叉戟: MaxLvl must rise"));
    EXPECT_THAT(FaultsWith<DronesUpgradeData>([](auto& t) { t.Drones[1].Id = 0; }), HasSubstr("Id is 0"));
    // Cards lie five grades to a kind, so index 5 is the first grade of the second kind, 6 and 7
    // are two further grades of that same Shield, and 34 is the last grade of the seventh kind.
    EXPECT_THAT(FaultsWith<CardData>([](auto& t) {
                    t.Cards[5].Levels[3].Numeral[1] = {1, 2};
                }),
                HasSubstr("Common Shield: a value can roll 0"));
    // A grade that shares its face, or has none, is told apart from the others by its frame alone.
    EXPECT_THAT(FaultsWith<CardData>([](auto& t) { t.Cards[7].Icon = t.Cards[6].Icon; }),
                HasSubstr("Shield must have five different faces"));
    EXPECT_THAT(FaultsWith<CardData>([](auto& t) { t.Cards[34].Icon.clear(); }),
                HasSubstr("CoinBonus must have five different faces"));
    EXPECT_THAT(FaultsWith<ItemsData>([](auto& t) { t.Items[0].Icon = "no/such"; }), HasSubstr("\"no/such\""));
    EXPECT_THAT(FaultsWith<EndlessData>([](auto& t) { t.SkipItems.pop_back(); }), HasSubstr("SkipItems has 3 rows"));
    EXPECT_THAT(FaultsWith<EndlessData>([](auto& t) { t.RankInfor[2].Rewards[0].Type = EndlessRewardType::Bomb; }),
                HasSubstr("RankInfor[2]: a rank pays only coins, gems and chests"));
    // A rank needs both currencies, so losing its first reward is enough to raise the fault.
    EXPECT_THAT(FaultsWith<EndlessData>([](auto& t) { t.RankInfor[3].Rewards.erase(t.RankInfor[3].Rewards.begin()); }),
                HasSubstr("RankInfor[3]: a rank pays both coins and gems"));
}

TEST_F(TablesTest, EachGradeOfAKindWearsItsOwnFace) {
    // The doubled braces are literal ones for fmt; only the single pair is replaced, by the quoted
    // list as it stands.
    const auto load = [](std::string_view icons) {
        return FromJson<CardData>(fmt::format(R"({{"Kinds": [{{"Name": "Life", "Icons": [{}]}}]}})", icons),
                                  JsonKind::Authored);
    };
    const CardData five = load(R"("a", "b", "c", "d", "e")");
    ASSERT_EQ(five.Cards.size(), 5u);
    for (int grade = 0; grade < CardStarCount; ++grade) {
        EXPECT_EQ(five.Cards[grade].Icon, std::string(1, char('a' + grade)));
        // StarType counts from 1 while the rows count from 0: row 2 has icon "c" and StarType(3).
        EXPECT_EQ(five.Cards[grade].Star, StarType(grade + 1));
    }
    // A short list leaves the rest without a face, for the check to refuse, rather than failing the load.
    const CardData four = load(R"("a", "b", "c", "d")");
    EXPECT_EQ(four.Cards[3].Icon, "d");
    EXPECT_EQ(four.Cards[4].Icon, "");
}

TEST_F(TablesTest, AReleasedTableIsLoadedAgainAndItsHoldersKeepTheirs) {
    const auto ship = Data().GetStrongestAircraft();
    const auto modes = GameData::UnlockLevelModeData();
    GameData::OnReset();
    // The held pointer keeps the old table alive, so the newly loaded one can't land at the same
    // address.
    EXPECT_NE(ship.get(), &GameData::ShipsUpgradeData()->Ships[0]);
    EXPECT_EQ(ship->Name, "猎鹰");
    EXPECT_EQ(modes, GameData::UnlockLevelModeData());
}

TEST_F(TablesTest, LookupsPastTheRowsFindNothing) {
    const auto cards = CardData::Instance();
    // These lie just outside the card rows, 0 to 34.
    for (const int outside : {-1, 35}) {
        EXPECT_FALSE(cards->GetInfo(outside, 0, true));
        EXPECT_FALSE(cards->GetIngredient(outside, 0));
        EXPECT_FALSE(cards->GetIngredient(0, outside));
        EXPECT_TRUE(cards->Cards[0].GetEffect(outside, true).empty());
        EXPECT_EQ(cards->GetDataCardUpgrade(0)->GetExpNeeded(outside), INT_MAX);
    }
    EXPECT_EQ(cards->NewPlayerCard(CardType::Drone, StarType::Rare).Index, -1);

    const auto ships = ShipsUpgradeData::Instance();
    // A ship's power still has a text for a level out of range: "1000" below the first and "6200"
    // above the last.
    EXPECT_EQ(ships->Ships[0].GetCombatPower(-1), "1000");
    EXPECT_EQ(ships->Ships[0].GetCombatPower(999), "6200");
}

// With the first ship and drone, no card, and no income but first clears. Parts and gems for evolving are taken as had.
TEST_F(TablesTest, APlayerWhoSpendsWhatTheLevelsPayKeepsPace) {
    const auto ships = ShipsUpgradeData::Instance();
    const auto drones = DronesUpgradeData::Instance();
    const auto nextPrice = [&](bool isShip) {
        // The current level is also the index of the row that prices the next one: at level 3 the
        // price is in Levels[3].
        const int level = Aircraft().List(isShip)[0].Level;
        return isShip ? ships->Ships[0].Levels.at(level).Coin : drones->Drones[0].Levels.at(level).Coin;
    };
    Player().SetIndexDrone(0);
    for (int number = 1; number <= CampaignLevelCount; ++number) {
        // A ship's level adds nearly three times the power of a drone's.
        while (Data().Upgrade(nextPrice(true) < 2.7 * nextPrice(false) ? EquipmentType::Ship : EquipmentType::Drone, 0,
                              true)) {
        }
        const auto level = FromJson<LevelData>(fmt::format(R"({{"Number": {}}})", number));
        const float lead = Data().GetPlayerCp() / float(level.CombatPower);
        EXPECT_GE(lead, 1) << "level " << number;
        EXPECT_LE(lead, 1.4f) << "level " << number;
        // Added after the measurement, so level 5 is met with the income of levels 1 to 4 only.
        Player().AddGold(level.CoinReward, ChangeCurrencyArea::Endgame);
    }
}

} // namespace
