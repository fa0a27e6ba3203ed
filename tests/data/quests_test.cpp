/*
 * Checks how quest progress is counted, claimed, saved and fitted to its table. A test installs
 * its achievement rows and then reports or claims through the controller, whose progress list
 * follows the order of those rows, so a claim names a quest by position. Achievements last,
 * missions start again with a new date, and avatar counts follow the latest value reported. A
 * quest with no saved progress starts from what the player already owns.
 */
#include "data/cards/card_data.h"
#include "data/game_data.h"
#include "data/quests/quest_controller.h"
#include "data/quests/starting_count.h"
#include "data/saved_record.h"
#include "support/engine_test.h"

#include <climits>

using testing::ElementsAre;

namespace {

// Infor gets one entry per level, so its size has to agree with Lvl. An extendId of -1 ties the
// quest to no particular id.
QuestData Quest(QuestType type, int extendId = -1, int levels = 1, bool isAddByLvl = false) {
    QuestData quest;
    quest.Type = type;
    quest.ExtendId = extendId;
    quest.Lvl = levels;
    quest.IsAddByLvl = isAddByLvl;
    quest.Infor.resize(levels);
    return quest;
}

class Quests : public EngineTest {
protected:
    Quests() { UseDataFolder(); }

    static QuestController& Controller() { return QuestController::Instance(); }

    static void UseAchievements(std::vector<QuestData> rows) {
        AchievementData table;
        table.Achievement = std::move(rows);
        AchievementData::SetInstance(table);
    }

    static std::vector<int> Counts() {
        std::vector<int> counts;
        for (const QuestProgress& entry : Controller().AchievementProgress)
            counts.push_back(entry.Num);
        return counts;
    }

    // A type that is not listed gives the size of the list, so the at() in Mission throws instead
    // of reading past the end.
    static int MissionRow(QuestType type) {
        const auto& list = Controller().NewMissionProgress;
        return int(std::ranges::find(list, type, &QuestProgress::Type) - list.begin());
    }
    static const QuestProgress& Mission(QuestType type) { return Controller().NewMissionProgress.at(MissionRow(type)); }
};

TEST_F(Quests, AReportReachesEveryOpenQuestOrTheFirstWithItsId) {
    using enum QuestType;
    UseAchievements({Quest(KillBoss, 2), Quest(KillBoss, 2), Quest(KillBoss), Quest(OpenBox, 2)});
    const auto report = [](int extendId, int number, bool isAdd) {
        Controller().AddAchievementProgress(KillBoss, extendId, number, isAdd);
        return Counts();
    };
    // An id goes to the first open row that has it, and id 5 reaches none, not even the row
    // without an id. A report with -1 reaches the three KillBoss rows. When isAdd is false the
    // number only raises a count: 2 lifts the 1s but leaves the 4.
    EXPECT_THAT(report(2, 3, true), ElementsAre(3, 0, 0, 0));
    EXPECT_THAT(report(5, 3, true), ElementsAre(3, 0, 0, 0));
    EXPECT_THAT(report(-1, 1, true), ElementsAre(4, 1, 1, 0));
    EXPECT_THAT(report(-1, 2, false), ElementsAre(4, 2, 2, 0));

    Controller().AchievementClaim(0);
    // The claim closed row 0, so id 2 now falls to row 1.
    EXPECT_THAT(report(2, 9, false), ElementsAre(4, 9, 2, 0));
    EXPECT_THAT(report(-1, INT_MAX, true), ElementsAre(4, INT_MAX, INT_MAX, 0));
}

TEST_F(Quests, AClaimMovesOnOneLevelAndOnlyACountByLevelStartsAgain) {
    UseAchievements({Quest(QuestType::KillEnemy, -1, 2), Quest(QuestType::KillEnemy, -1, 2, true)});
    Controller().AddAchievementProgress(QuestType::KillEnemy, -1, 7, true);
    // One claim takes the count by level to level 1 and back to 0. The other row keeps its 7
    // through both levels, and its third claim changes nothing because it is done.
    Controller().AchievementClaim(1);
    for (int claim = 0; claim < 3; ++claim)
        Controller().AchievementClaim(0);
    EXPECT_EQ(Saved::ReadText("AchievementProgress"),
              R"({"Items":[{"Type":1,"ExtendId":-1,"Lvl":2,"Num":7,"IsAddByLvl":false,"IsDone":true},)"
              R"({"Type":1,"ExtendId":-1,"Lvl":1,"Num":0,"IsAddByLvl":true,"IsDone":false}]})");
}

TEST_F(Quests, ARankQuestCarriesOverAPromotionThatIsExactlyOneAhead) {
    UseAchievements({Quest(QuestType::EndlessRank, -1, 7, true)});
    GameData::Instance().PlayerInfo.PLayerEndlessInfor().CurRank = 3;
    // The claims lead to levels 1, 2 and 3 while the rank stays at 3. Only at level 2 is the rank
    // exactly one ahead, so only there does the count start at 1.
    for (const int count : {0, 1, 0}) {
        Controller().AchievementClaim(0);
        EXPECT_THAT(Counts(), ElementsAre(count));
    }
}

TEST_F(Quests, MissionsStartAgainOnANewDateAndAchievementsDoNot) {
    EXPECT_EQ(Mission(QuestType::Checkin).Num, 1);
    Controller().MissionClaim(MissionRow(QuestType::Checkin));
    Controller().AddMissionProgress(QuestType::ClearLvl, -1, 2, true);
    Controller().AddAchievementProgress(QuestType::KillEnemy, -1, 40, true);
    const std::vector<int> achievements = Counts();

    Restart(TimeSpan::FromHours(13));
    EXPECT_TRUE(Mission(QuestType::Checkin).IsDone);
    EXPECT_EQ(Mission(QuestType::ClearLvl).Num, 2);

    // The first 13 hours stayed within the same date; these two more cross midnight, and
    // CheckNewDay then resets the missions, with the check-in counted again.
    Calendar::Jump(TimeSpan::FromHours(2));
    Controller().CheckNewDay();
    EXPECT_EQ(Mission(QuestType::Checkin), (QuestProgress{.Type = QuestType::Checkin, .ExtendId = -1, .Num = 1}));
    EXPECT_EQ(Mission(QuestType::ClearLvl).Num, 0);

    Controller().AddMissionProgress(QuestType::ClearLvl, -1, 1, true);
    Restart(TimeSpan::FromDays(365));
    EXPECT_EQ(Mission(QuestType::ClearLvl).Num, 0);
    EXPECT_EQ(Counts(), achievements);
}

TEST_F(Quests, SavedProgressIsFittedToAChangedTable) {
    using enum QuestType;
    // The first entry claims to be done at level 1 of 2 and is reopened. The second drops from
    // level 9 to 2, which is done, and its -4 becomes 0. The third has id 3 where the row has 4,
    // so its 8 is not carried over.
    Saved::WriteText("AchievementProgress", R"({"Items":[{"Type":1,"ExtendId":-1,"Lvl":1,"Num":5,"IsDone":true},
        {"Type":12,"ExtendId":-1,"Lvl":9,"Num":-4}, {"Type":0,"ExtendId":3,"Lvl":1,"Num":8}]})");
    UseAchievements({Quest(KillEnemy, -1, 2), Quest(UseCurrency, -1, 2), Quest(KillBoss, 4), Quest(CountShip)});
    EXPECT_THAT(Controller().AchievementProgress, ElementsAre(QuestProgress{KillEnemy, -1, 1, 5, false, false},
                                                              QuestProgress{UseCurrency, -1, 2, 0, false, true},
                                                              QuestProgress{KillBoss, 4, 0, 0, false, false},
                                                              QuestProgress{CountShip, -1, 0, 1, false, false}));
}

TEST_F(Quests, TheVeryFirstPurchaseIsCountedOnce) {
    UseAchievements({Quest(QuestType::CountShip)});
    // The starting ship and this one make 2. Counting the purchase in the starting figure and
    // again as a report would give 3.
    GameData::Instance().CurrentAircraftData.BuyShip(3, true);
    EXPECT_THAT(Counts(), ElementsAre(2));
}

TEST_F(Quests, ANewAchievementStartsFromWhatThePlayerHas) {
    GameData& data = GameData::Instance();
    const auto card = [](StarType star, int level) {
        PlayerCard made = CardData::Instance()->NewPlayerCard(CardType::Shield, star);
        made.Level = level;
        return made;
    };
    data.Inventory.Cards = {card(StarType::Rare, 9), card(StarType::Legend, 3)};
    data.PlayerInfo.SetCard(card(StarType::Legend, 9));
    data.CurrentAircraftData.Ships[2].Level = 14;
    data.PlayerInfo.PLayerEndlessInfor().BestWave = 17;
    data.PlayerInfo.PLayerEndlessInfor().CurRank = 4;

    using enum QuestType;
    // Card counts include the one the player has on, which makes three cards and two of star 4.
    // UpgradeCard looks only at the inventory: its star 4 card has level 3, counted as 4, although
    // the one worn has level 9.
    const std::tuple<QuestType, int, int> cases[] = {{CountShip, -1, 2},
                                                     {CountDrone, -1, 1},
                                                     {UpgradeShip, -1, 14},
                                                     {UpgradeDrone, -1, 1},
                                                     {CountCard, -1, 3},
                                                     {CountCard, 4, 2},
                                                     {CountCardLvl, -1, 2},
                                                     {CountCardLvl, 4, 1},
                                                     {UpgradeCard, -1, 10},
                                                     {UpgradeCard, 4, 4},
                                                     {UpgradeCard, 0, 0},
                                                     {EndlessRound, -1, 17},
                                                     {QuestType::EndlessRank, -1, 1},
                                                     {KillEnemy, -1, 0}};
    for (const auto& [type, extendId, count] : cases)
        EXPECT_EQ(StartingCount(Quest(type, extendId)), count) << EnumName(type) << " " << extendId;
}

TEST_F(Quests, AvatarCountsCanFallAndANewRowStartsFromThePlayer) {
    using enum AvatarMissionType;
    Controller().AddAvatarProgress(DefeatBoss, 9, false);
    Controller().AddAvatarProgress(DefeatBoss, 4, false);
    // Unlike an achievement, the count was allowed to fall from 9 to 4, and adding 1 gives 5.
    Controller().AddAvatarProgress(DefeatBoss, 1, true);
    GameData::Instance().PlayerInfo.SetVip(true);
    std::vector<AvatarProgress> expected = Controller().AllAvatarProgress;
    EXPECT_THAT(expected, testing::Contains(AvatarProgress{DefeatBoss, 5}));

    Restart();
    AvatarData table = *AvatarData::Instance();
    table.AvatarInfor.emplace_back().Type = BoughtVip;
    AvatarData::SetInstance(table);
    // The player was already VIP before this row existed, so it starts at 1 while the older counts
    // stay as they were.
    expected.push_back({BoughtVip, 1});
    EXPECT_EQ(Controller().AllAvatarProgress, expected);
}

TEST_F(Quests, TheKeysOfTheEarlierLayoutAreBlanked) {
    Saved::WriteText("CurrentMissionData", "old");
    // Called only for its effect: reaching the controller is what blanks the old key.
    Controller();
    EXPECT_EQ(Saved::ReadText("CurrentMissionData"), "");
}

} // namespace
