/*
 * Checks the mission and achievement pages against small tables made in the tests, and at the end
 * against the authored tables. Progress is added through the shared quest controller, the pages
 * paint it on their rows, and a claim pays, moves the quest to its next level and updates the
 * badge. Most helpers take a flag that picks the mission page when true and the achievement page
 * when false. A row is addressed by its index in the table, which stays the same when the row
 * moves on the page.
 */
#include "economy/quests/quest_pages.h"
#include "support/menus_test.h"

namespace {

// Makes one level for each entry in needed, each paying ten times its goal. {5, 20} gives two
// levels that pay 50 and 200.
QuestData Quest(QuestType type, const std::vector<int>& needed, AllRewardType reward = AllRewardType::Gem,
                bool isAddByLvl = false) {
    QuestData quest{.Name = EnumName(type), .Type = type, .Lvl = int(needed.size()), .IsAddByLvl = isAddByLvl};
    for (const int need : needed)
        quest.Infor.push_back({.Description = fmt::format("need {}", need),
                               .Needed = need,
                               .RewardType = reward,
                               .RewardNum = need * 10});
    return quest;
}

class QuestPages : public MenusTest {
protected:
    // Both tables are set before the menus are opened, so that the pages build their rows from
    // them.
    void Open(std::vector<QuestData> missions, std::vector<QuestData> achievements) {
        MissionData mission;
        mission.Mission = std::move(missions);
        MissionData::SetInstance(mission);
        AchievementData achievement;
        achievement.Achievement = std::move(achievements);
        AchievementData::SetInstance(achievement);
        OpenMenus([](UIManager& ui) {
            ui.MissionPage = AddPage<MissionPage>(*ui.Pages);
            ui.AchievementPage = AddPage<AchievementPage>(*ui.Pages);
            // Each badge gets a rectangle on the bars named after its key. Badge finds it by that
            // name and reads its first child.
            for (const NotifiKey key : {NotifiKey::Mission, NotifiKey::Achie})
                IngameNotifiController::Instance->AddBadge(AddRect(*ui.Bars, EnumName(key)).Object(), key);
        });
    }

    static QuestController& Quests() { return QuestController::Instance(); }
    static QuestPage& Page(bool missions) {
        // One branch is cast to the base class because the two page types have no common pointer
        // type for the conditional otherwise. A missing page throws here, so the helpers below
        // needn't check.
        QuestPage* page =
            missions ? static_cast<QuestPage*>(UIManager::Find<MissionPage>()) : UIManager::Find<AchievementPage>();
        if (!page)
            throw std::logic_error("The quest pages are not open");
        return *page;
    }
    static SceneObject& Row(bool missions, int id) { return Page(missions).Controller().AllQuests.at(id)->Object(); }
    static std::string Text(bool missions, int id, const char* part) {
        return Row(missions, id).FindChild(part)->Get<Label>().Text();
    }
    static void Claim(bool missions, int id) { Row(missions, id).FindChild("Claim")->Get<ButtonAnimation>().Press(); }
    static bool Badge(NotifiKey key) {
        return UIManager::Instance->Bars->FindChild(EnumName(key))->Children()[0]->ActiveSelf();
    }
};

TEST_F(QuestPages, ARowShowsItsLevelAndGathersWithItsKind) {
    using enum QuestType;
    Open({Quest(Checkin, {1})}, {Quest(KillEnemy, {5, 20}), Quest(UseCurrency, {3}), Quest(CountShip, {9})});
    // Quest 1 is finished and claimed before the page is first shown, so the page has to sort a
    // completed row from the start.
    Quests().AddAchievementProgress(UseCurrency, -1, 3, true);
    Quests().AchievementClaim(1);
    Quests().AddAchievementProgress(KillEnemy, -1, 7, true);
    Page(false).ShowPage();
    Run(1);

    struct Case {
        int id, sibling;
        std::string description, progress, caption;
        float fill;
        bool interactable;
    };
    // The completed row 1 sinks to the last place and row 2 moves up to place 1. Row 0 shows its
    // true count of 7 out of 5, but its bar stops at full. An unfinished row can still be pressed
    // and is just painted grey, whereas a completed one can't be pressed.
    const Case cases[] = {
        {0, 0, "need 5", "7 / 5", "领取", 1, true},
        {1, 2, "need 3", "3 / 3", "完成", 1, false},
        {2, 1, "need 9", "1 / 9", "领取", 1.0f / 9, true},
    };
    for (const Case& row : cases) {
        SceneObject& object = Row(false, row.id);
        const auto& claim = object.FindChild("Claim")->Get<ButtonAnimation>();
        EXPECT_EQ(object.SiblingIndex(), row.sibling) << row.id;
        EXPECT_EQ(Text(false, row.id, "Description"), row.description);
        EXPECT_EQ(Text(false, row.id, "Bar/Progress"), row.progress);
        EXPECT_EQ(Text(false, row.id, "Claim/Text"), row.caption);
        EXPECT_FLOAT_EQ(object.FindChild("Bar/Fill")->Get<Image>().FillAmount, row.fill) << row.id;
        EXPECT_EQ(claim.Interactable(), row.interactable) << row.id;
        // A completed row keeps its caption but loses the button's skin, which is made fully
        // transparent.
        EXPECT_EQ(claim.BtnSkin()->Tint.a, row.interactable ? 1 : 0) << row.id;
    }
    EXPECT_EQ(Row(false, 0).FindChild("Claim")->Get<ButtonAnimation>().BtnSkin()->Sprite,
              DataConfig::Instance().BtnItalicYellow);
    EXPECT_EQ(Row(false, 2).FindChild("Claim")->Get<ButtonAnimation>().BtnSkin()->Sprite,
              DataConfig::Instance().BtnItalicGray);
    EXPECT_TRUE(Badge(NotifiKey::Achie));

    // The count is one, so the next level asks for the rest of it.
    Player().SetGem(0);
    // The first claim pays 50 and moves the row on to level two. The second finds 7 of 20 and must
    // pay nothing, so the gems stay at 50.
    Claim(false, 0);
    Claim(false, 0);
    EXPECT_EQ(Player().Gem(), 50);
    EXPECT_EQ(Text(false, 0, "Description"), "need 20");
    EXPECT_EQ(Text(false, 0, "Bar/Progress"), "7 / 20");
    // Nothing is left to claim: 7 of 20, a completed row, and 1 of 9.
    EXPECT_FALSE(Badge(NotifiKey::Achie));
}

TEST_F(QuestPages, AMissionClaimCountsForTheMissionsThatCountClaims) {
    using enum QuestType;
    // Row 0 counts claims and has two levels, at 2 and 3. Rows 1 and 2 supply the first two
    // claims.
    Open({Quest(ClearMisson, {2, 3}, AllRewardType::Coin), Quest(Checkin, {1}),
          Quest(ClearLvl, {1}, AllRewardType::Gem, true)},
         {Quest(KillEnemy, {5})});
    Quests().AddMissionProgress(ClearLvl, -1, 1, true);
    Page(true).CheckNotice();
    EXPECT_TRUE(Badge(NotifiKey::Mission)) << "the badge is kept while the page is hidden";
    Page(true).ShowPage();
    Run(1);
    const int gold = Player().Gold(), gems = Player().Gem();

    // The claims run in a chain. Row 1 brings row 0 to 1 of 2, row 2 brings it to 2 and so to the
    // top of the page. Claiming row 0 counts as a third claim, which at once meets its second
    // level of 3, so it can be claimed again and is then complete.
    Claim(true, 1);
    EXPECT_EQ(Text(true, 0, "Bar/Progress"), "1 / 2");
    EXPECT_TRUE(Badge(NotifiKey::Mission));
    Claim(true, 2);
    EXPECT_EQ(Row(true, 0).SiblingIndex(), 0) << "two claims made the first row claimable";
    Claim(true, 0);
    EXPECT_EQ(Text(true, 0, "Bar/Progress"), "3 / 3") << "its own claim counts for it";
    Claim(true, 0);
    EXPECT_EQ(Text(true, 0, "Claim/Text"), "完成");
    EXPECT_FALSE(Badge(NotifiKey::Mission));
    // Coins from both levels of row 0, at 2 and 3 claims, and gems from one claim each of rows 1
    // and 2.
    EXPECT_EQ(Player().Gold() - gold, 20 + 30);
    EXPECT_EQ(Player().Gem() - gems, 10 + 10);

    UIManager::IsLockClick = true;
    Quests().AddMissionProgress(ClearLvl, -1, 1, true);
    Page(true).CheckNotice();
    Claim(true, 2);
    EXPECT_EQ(Player().Gem() - gems, 20) << "nothing is claimed while the clicks are locked";
}

// Every level of every authored quest reads in full on its row.
TEST_F(QuestPages, EachLevelOfTheTablesFitsItsRow) {
    // Opens the menus without the helper above, which would put small tables in place.
    OpenMenus([](UIManager& ui) {
        ui.MissionPage = AddPage<MissionPage>(*ui.Pages);
        ui.AchievementPage = AddPage<AchievementPage>(*ui.Pages);
    });
    for (const bool missions : {true, false}) {
        Page(missions).ShowPage();
        Run(1);
        std::vector<QuestProgress>& progress = missions ? Quests().NewMissionProgress : Quests().AchievementProgress;
        const std::vector<QuestData>& table =
            missions ? Quests().MissionData->Mission : Quests().AchievementData->Achievement;
        for (int id = 0; id < int(table.size()); ++id)
            for (int level = 0; level < table[id].Lvl; ++level) {
                // The level is written straight into the controller's progress and the row painted
                // again, so every level can be seen without earning the ones before it.
                progress.at(id).Lvl = level;
                Page(missions).Controller().AllQuests.at(id)->SetQuest(id);
                for (const char* part : {"Name", "Description", "Reward/Count", "Bar/Progress"})
                    EXPECT_FALSE(Row(missions, id).FindChild(part)->Get<Label>().Overflows())
                        << table[id].Name << " level " << level << ": " << Text(missions, id, part);
            }
        Page(missions).HidePage();
    }
}

} // namespace
