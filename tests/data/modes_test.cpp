/*
 * Checks the boss ladder, the daily challenges, the Halloween table and the boss tuning records
 * against small tables with results worked out by hand. The ladder tests share the one
 * BossBattleLoader instance, which their fixture fills with a ladder before each test. A win
 * changes both that instance and the saved text, so a restart followed by showing the page again
 * reveals what was really saved.
 */
#include "data/bosses/boss_info_data.h"
#include "data/game_data.h"
#include "data/modes/daily/daily_challenge_data.h"
#include "data/modes/halloween/halloween_data.h"
#include "data/modes/ladder/boss_battle_loader.h"
#include "data/saved_record.h"
#include "support/engine_test.h"
#include "support/ladder_keys.h"

using testing::ElementsAre;

namespace {

class BossLadder : public EngineTest {
protected:
    BossLadder() {
        UseDataFolder();
        ShowPage();
    }

    static BossBattleLoader& Loader() { return BossBattleLoader::Instance(); }

    // The table goes in first, then the keys, and the reset comes last so that it works on the
    // ladder just installed.
    static void ShowPage() {
        Loader().SetBossBattleData(std::make_shared<BossBattleData>(FromJson<BossBattleData>(R"({
            "BossesInfoEasyMode": {"KindOfGift": 2, "NumOfGift": 3, "FuelNeed": 5, "BossesInfoEasyMode": [
                {"BossKey": 9, "Gem": 1, "Gifts": [1, 1, 3, 7]}, {"BossKey": 2, "Coin": 20}, {"BossKey": 5, "Gem": 4},
                {"BossKey": 1, "Coin": 80}, {"BossKey": 3, "Gifts": [2]}]},
            "BossesInfoMediumMode": {"BossesInfoMediumMode": [{"BossKey": 7}]},
            "BossesInfoHardMode": {"KindOfGift": 3, "NumOfGift": 1, "BossesInfoHardMode": [{"BossKey": 8}]}})")));
        InstallLadderKeys(Loader());
        Loader().ResetAllLevelOfDifficult();
    }

    static bool Win() { return Loader().UnlockLevel(Loader().GetLevelUnlocked() + 1); }
    static int Chests(TreasureType type) { return GameData::Instance().Inventory.Treasures.at(int(type)).num; }
};

TEST_F(BossLadder, ARunClimbsInLadderOrderAndItsLastBossCompletesIt) {
    // Boss 9 lists gifts 1, 1, 3 and 7: two of the first kind, none of the second, one of the
    // third. The 7 is counted in no slot.
    EXPECT_EQ(Loader().GetGiftsCount(), (BossBattleLoader::GiftsCount{2, 0, 1}));
    for (const int key : {9, 2, 5, 1}) {
        EXPECT_EQ(Loader().CurrentBossKey, key);
        if (key == 5) {
            // Only beaten bosses count: 9 gave 1 gem and 2 gave 20 coins, while the 4 gems of boss
            // 5 are still to be won.
            EXPECT_EQ(Loader().GetCurrencyAllBoss(), (BossBattleLoader::Currency{1, 20}));
        }
        EXPECT_TRUE(Win());
    }
    EXPECT_EQ(Loader().GetCurrencyAllBoss(), (BossBattleLoader::Currency{5, 100}));
    EXPECT_THAT(Loader().GetAllGiftInMode(), ElementsAre(1, 1, 3, 7, 2));
    EXPECT_FALSE(Loader().IsCompletedMode);

    // The fifth win has no level left to open, so it returns false, sets the completed flag and
    // leaves the cleared count at 4.
    EXPECT_FALSE(Win());
    EXPECT_TRUE(Loader().IsCompletedMode);
    EXPECT_EQ(Loader().StagesCleared(), 4);
    Loader().ResetAllLevelUI();
    EXPECT_EQ(Saved::ReadText("UnlockedBBKey"),
              R"({"UnlockedBBKey":"UnlockedBBKey","EasyUnlockedIndex":4,"MediumUnlockedIndex":0,"HardUnlockedIndex":0,)"
              R"("EasyUnlockedUiIndex":0,"MediumUnlockedUiIndex":0,"HardUnlockedUiIndex":0})");
}

TEST_F(BossLadder, OnlyBossesThatAnEarlierRunGotPastCanBeSkipped) {
    for (int fight = 0; fight < 3; ++fight) {
        EXPECT_FALSE(Loader().AllowSkipThisBoss());
        Win();
    }
    Restart();
    ShowPage();
    // Three wins before the restart make three stages skippable. The fourth boss was reached then
    // but not beaten, so it must be fought.
    for (const bool allowed : {true, true, true, false, false}) {
        EXPECT_EQ(Loader().AllowSkipThisBoss(), allowed) << Loader().StagesCleared();
        Win();
    }
    Loader().SetAndSaveUnlockedLevelUI(5);
    EXPECT_FALSE(Loader().AllowSkipThisBoss());
}

TEST_F(BossLadder, ShowingThePageAgainSelectsTheFirstBossOfTheChosenDifficulty) {
    Loader().SetMode(BossBattleMode::Medium);
    ShowPage();
    EXPECT_EQ(Loader().GetCurrentBossInfomation().BossKey, 7);
}

TEST_F(BossLadder, AValueThatIsNoDifficultyHasNeutralAnswers) {
    Loader().SetMode(BossBattleMode(3));
    // The boss key chosen under Easy stays in place. Counts fall back to 0 and the unlocked level
    // to 1, but a next boss has no neutral value, so asking for it throws.
    EXPECT_EQ(Loader().CurrentBossKey, 9);
    EXPECT_EQ(Loader().GetCurrentBossesInfo(), nullptr);
    EXPECT_THAT((std::array{Loader().StagesCleared(), Loader().TotalStages(), Loader().GetFuelNeed(),
                            Loader().GetLevelUnlocked()}),
                ElementsAre(0, 0, 0, 1));
    EXPECT_FALSE(Loader().AllowSkipThisBoss());
    EXPECT_THROW(Loader().SetNextBossKey(), std::out_of_range);
}

TEST_F(BossLadder, TheSavedProgressIsFittedAndCannotNameAnotherKey) {
    Saved::WriteText("Other", "untouched");
    // The text carries its own key name, here a wrong one, and following it could overwrite Other.
    // Index 7 is lowered to the five Easy bosses and -2 is raised to 0.
    Saved::WriteText("UnlockedBBKey", R"({"UnlockedBBKey":"Other","EasyUnlockedUiIndex":7,"HardUnlockedUiIndex":-2})");
    ShowPage();
    EXPECT_EQ(Loader().GetLevelUnlockedUI(BossBattleMode::Easy, -1), 5);
    EXPECT_EQ(Loader().GetLevelUnlockedUI(BossBattleMode::Hard, -1), 0);
    EXPECT_EQ(Saved::ReadText("Other"), "untouched");
}

TEST_F(BossLadder, ANewCompletionGiftFirstGrantsTheWaitingOneAndEachIsPaidOnce) {
    Loader().AwardGiftsInWinMode();
    Loader().SetMode(BossBattleMode::Medium);
    // Medium defines no completion gift, so this neither replaces nor pays the one waiting from
    // Easy.
    Loader().AwardGiftsInWinMode();
    EXPECT_EQ(Saved::ReadText("IsWonMode"), R"({"isWon":true,"kindOfGift":2,"giftCount":3})");
    EXPECT_EQ(Chests(TreasureType::Normal), 0);

    Loader().SetMode(BossBattleMode::Hard);
    // Only one gift can wait. Hard's single gift of kind 3 therefore first pays out the three
    // Normal chests from Easy, then waits itself.
    Loader().AwardGiftsInWinMode();
    Restart();
    EXPECT_EQ(Chests(TreasureType::Normal), 3);
    EXPECT_EQ(Chests(TreasureType::Good), 0);

    GiftWonModeInfo::Claim();
    GiftWonModeInfo::Claim();
    EXPECT_EQ(Chests(TreasureType::Good), 1);
}

using EventModes = EngineTest;

TEST_F(EventModes, EachWinPaysOneOpenChallengeOfItsLevel) {
    DailyChallengeData table;
    table.LsChallenge = {{4, 4, 10}, {4, 4, 15}, {9, 9, 25}};
    DailyChallengeData::SetInstance(table);
    DailyChallengeSaver& saver = GameData::Instance().DailyChallengeSaver;
    saver.SetDailyChallenge();

    // The tickets are running totals: level 5 matches nothing, the first win at 4 pays 10, the
    // second pays 15 from the other entry, and the third finds both done.
    for (const auto& [level, tickets] : {std::pair{5, 0}, {4, 10}, {4, 25}, {4, 25}}) {
        saver.SetDoneChallenge(level);
        EXPECT_EQ(GameData::Instance().Inventory.DailyChallengeExTicket, tickets);
    }
    EXPECT_TRUE(saver.IsChallenge(4));
    EXPECT_FALSE(saver.IsChallenge(5));
    EXPECT_EQ(Saved::ReadText("DailyChallengeSaver"),
              R"({"DailyInfor":[{"Lvl":4,"IsDone":true},{"Lvl":4,"IsDone":true},{"Lvl":9,"IsDone":false}]})");

    saver.SetDailyChallenge();
    EXPECT_FALSE(saver.DailyInfor[0].IsDone);
}

TEST_F(EventModes, AChallengeIsPlayableOnceDrawnAndReached) {
    EXPECT_FALSE(GameData::Instance().DailyChallengeSaver.DailyInfor.at(0).CanPlay(20));
    EXPECT_TRUE(DailyChallengeInfor{.Lvl = 21}.CanPlay(20));
    EXPECT_FALSE(DailyChallengeInfor{.Lvl = 22}.CanPlay(20));
}

TEST_F(EventModes, APumpkinComesFromItsWavesBandAndIsAlwaysARarity) {
    HalloweenData table;
    // Here fromWave acts as the last wave of a band: 5 still uses the first row and 6 the second.
    // Wave 31 is past the bounds and takes the closing row, which yields 4 without any rates.
    table.rate = {{.fromWave = 5, .common = 100},
                  {.fromWave = 10, .rare = 100},
                  {.fromWave = 20, .epic = 100},
                  {.fromWave = 30, .heroic = 100},
                  {.fromWave = 0}};
    for (const auto& [wave, rarity] : {std::pair{0, 0}, {5, 0}, {6, 1}, {20, 2}, {30, 3}, {31, 4}})
        EXPECT_EQ(table.GetItem(wave), rarity) << wave;
}

TEST(BossTuning, ARecordHoldsItsBasesFieldsAndItsOwnAttacks) {
    const auto waves = FromJson<BossInfoData>(R"({"Boss13Data": {"NameBoss": "雪人"}, "Boss7Data": {"NameBoss": "堡垒",
        "FireRate": 2, "Type4": {"SpeedOfBullet": 3, "FireOfRate": 0.5, "TimeOfFire": 4, "NumOfLine": 6}}})",
                                              JsonKind::Authored);
    const auto& attack = AttacksOf<Boss7Attacks>(*waves.Find(7)).Type4;
    EXPECT_THAT((std::array{waves.Find(7)->FireRate, attack.SpeedOfBullet, attack.FireOfRate, attack.TimeOfFire}),
                ElementsAre(2, 3, 0.5, 4));
    EXPECT_EQ(attack.NumOfLine, 6);
    // Asking for another boss's attack type throws instead of misreading the record.
    EXPECT_THROW(AttacksOf<Boss6Attacks>(*waves.Find(7)), std::bad_cast);
    EXPECT_EQ(waves.GetNameBoss(7), "堡垒");
    EXPECT_EQ(waves.GetNameBoss(13), "");
    EXPECT_EQ(waves.Find(14), nullptr);

    const BossBattleEditData ladder;
    EXPECT_EQ(ladder.Find(12), nullptr);
    EXPECT_EQ(ladder.Find(13), &ladder.Boss13EData);
}

} // namespace
