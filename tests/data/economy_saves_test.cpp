// Damaged and out-of-range saves of the market, the calendar, the quests and the event modes.
#include "data/economy/market/black_market_data.h"
#include "data/game_data.h"
#include "data/modes/daily/daily_challenge_data.h"
#include "data/modes/ladder/boss_battle_loader.h"
#include "data/quests/quest_controller.h"
#include "data/saved_record.h"
#include "support/engine_test.h"

namespace {

// The records that the tests damage one at a time. A key left out of this list is neither damaged
// nor compared with its earlier text when another record is.
const std::vector<std::string> RecordKeys = {"CurBlackMarketSlot",  "DailyRewardInfor",
                                             "VipController",       "GiveAwaySaver",
                                             "DailyChallengeSaver", "AchievementProgress",
                                             "MissionProgress",     "CurrentUnlockAvatarProgress",
                                             "UnlockedBBKey",       "IsWonMode"};

class EconomySaves : public EngineTest {
protected:
    /// Leaves something other than the defaults in every record.
    void Play() {
        // Each case needs a fresh start here: if the gold of the case before were still there, the
        // 234 below would add up and the check for 1234 would fail in the second case.
        UseDataFolder();
        GameData& data = GameData::Instance();
        data.PlayerInfo.AddGold(234, ChangeCurrencyArea::Shop, "");
        // A new market has only its first three slots open, so opening index 5 makes this record
        // differ from the defaults.
        data.BlackMarketSlotData.UnlockSlot(5);
        data.DailyRewardInfor.SetClaimed();
        data.DailyRewardInfor.SaveData();
        data.VipController.SetClaimDaily(true);
        data.GiveAwaySaver.SetCurGiftCode("code");
        data.DailyChallengeSaver.SetDailyChallenge();
        QuestController::Instance().AddAchievementProgress(QuestType::KillEnemy, -1, 5, true);
        QuestController::Instance().AddMissionProgress(QuestType::ClearLvl, -1, 1, true);
        QuestController::Instance().AddAvatarProgress(AvatarMissionType::DefeatBoss, 3, false);
        BossBattleLoader::Instance().SetAndSaveUnlockedLevelUI(2);
        GiftWonModeInfo::Award(1, 1);
    }

    /// Indexes the tables with what was loaded, as the pages do.
    static void ExpectRecordsFitTheTables() {
        GameData& data = GameData::Instance();
        const auto market = BlackMarketData::Instance();
        // The loop follows the table and not the save, so a list that is too short is noticed
        // here, while one that is too long is caught only by the size checks after it.
        for (int id = 0; HasIndex(market->Slot, id); ++id) {
            EXPECT_TRUE(HasIndex(market->Slot[id].SlotInfor, data.BlackMarketSlotData.GetSlotInforId(id)));
            EXPECT_GE(data.BlackMarketSlotData.GetAdsWatched(id), 0);
        }
        EXPECT_EQ(data.BlackMarketSlotData.SlotInforId.size(), market->Slot.size());
        EXPECT_EQ(data.BlackMarketSlotData.IsSold.size(), market->Slot.size());

        EXPECT_EQ(data.DailyRewardInfor.Days.size(), data.DailyRewardInfor.GetRewardDays().size());
        EXPECT_NO_THROW(data.DailyRewardInfor.GetDailyRewardCurrent());

        EXPECT_EQ(data.DailyChallengeSaver.DailyInfor.size(), DailyChallengeData::Instance()->LsChallenge.size());
        for (const DailyChallengeInfor& challenge : data.DailyChallengeSaver.DailyInfor)
            EXPECT_TRUE(challenge.Lvl >= 0 && challenge.Lvl <= CampaignLevelCount);

        const QuestController& quests = QuestController::Instance();
        ExpectQuestsFit(quests.NewMissionProgress, quests.MissionData->Mission);
        ExpectQuestsFit(quests.AchievementProgress, quests.AchievementData->Achievement);
        EXPECT_EQ(quests.AllAvatarProgress.size(), AvatarData::Instance()->AvatarInfor.size());

        BossBattleLoader& ladder = BossBattleLoader::Instance();
        // The loader is given its table first, because the list of bosses asked for on the next
        // line comes from it.
        ladder.SetBossBattleData(BossBattleData::Instance());
        EXPECT_TRUE(HasIndex(*ladder.GetCurrentBossesInfo(), ladder.GetLevelUnlocked()));
        // Nothing is compared here, but an exception from the load would fail the test.
        GiftWonModeInfo::Load();
    }

    // Progress and table are matched by position, so row i of both must have the same type. The
    // size is asserted first because the loop indexes both lists with one counter.
    static void ExpectQuestsFit(const std::vector<QuestProgress>& list, const std::vector<QuestData>& table) {
        ASSERT_EQ(list.size(), table.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].Type, table[i].Type);
            EXPECT_NO_THROW(list[i].CanClaim(table[i]));
        }
    }

    void StartWith(const std::string& key, const std::string& text) {
        // The same checks run for many texts, and this names the record and the text in each
        // failure.
        SCOPED_TRACE(key + " = " + text);
        Play();
        std::map<std::string, std::string> others;
        for (const std::string& other : RecordKeys)
            if (other != key)
                others[other] = Saved::ReadText(other);
        // Written after the other records have been read, and before the restart that has to cope
        // with it.
        Saved::WriteText(key, text);

        Restart();
        ExpectRecordsFitTheTables();
        // The 1000 of a new player plus the 234 that Play added: a bad economy record must not
        // cost the player any gold.
        EXPECT_EQ(GameData::Instance().PlayerInfo.Gold(), 1234);
        // The texts must match exactly, so a load that merely rewrote another record in a
        // different form would fail too.
        for (const auto& [other, before] : others)
            EXPECT_EQ(Saved::ReadText(other), before) << other;
    }
};

TEST_F(EconomySaves, ADamagedRecordIsKeptAsideAndCostsNoOther) {
    // Ten records with two texts each. The first text breaks off inside a string and is no JSON at
    // all; the second is valid JSON, but a list where the record expects an object.
    for (const std::string& key : RecordKeys)
        for (const char* text : {R"({"Items":[{"Ty)", "[1,2]"}) {
            StartWith(key, text);
            EXPECT_EQ(Saved::ReadText(Saved::DamagedCopyKey(key)), text) << key;
            // Takes the errors logged for this case, so that the next one starts with none.
            TakeErrors();
        }
}

TEST_F(EconomySaves, ValuesOutOfRangeAreFittedAtTheStart) {
    // These texts all parse, but their contents do not fit. Some lists are too short, such as one
    // unlock flag for six slots, and some too long, such as eight offer ids. Others hold indexes,
    // levels or types that no table has. One ladder record names "VipController" as its own key,
    // and the comparison in StartWith shows that the VIP record keeps its text.
    const std::pair<const char*, const char*> cases[] = {
        {"CurBlackMarketSlot", R"({"IsUnlockSlot":[true],"SlotInforId":[99,-1],"AdsWatched":[-5]})"},
        {"CurBlackMarketSlot", R"({"SlotInforId":[0,0,0,0,0,0,0,0],"IsSold":[true,true,true,true,true,true,true]})"},
        {"DailyRewardInfor", R"({"Items":[]})"},
        {"DailyRewardInfor", R"({"Items":[{},{},{},{},{},{},{},{},{"Claimed":1}]})"},
        {"DailyChallengeSaver", R"({"DailyInfor":[{"Lvl":-3},{"Lvl":79},{"Lvl":5},{"Lvl":6}]})"},
        {"DailyChallengeSaver", R"({"DailyInfor":[{"Lvl":2}]})"},
        {"AchievementProgress", R"({"Items":[{"Type":1,"ExtendId":-1,"Lvl":50},{"Type":77}]})"},
        {"MissionProgress", R"({"Items":[{"Type":14,"ExtendId":-1,"Lvl":-1}]})"},
        {"CurrentUnlockAvatarProgress", "{}"},
        {"UnlockedBBKey", R"({"UnlockedBBKey":"VipController","EasyUnlockedIndex":40})"},
        {"UnlockedBBKey", R"({"EasyUnlockedIndex":-1})"}};
    for (const auto& [key, text] : cases)
        StartWith(key, text);
}

} // namespace
