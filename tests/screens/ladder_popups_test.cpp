/*
 * Shows the ladder's win, game-over and skip popups, lets their animations play out, and checks
 * the stage row, the marker, the buttons and the effects on gems, quests and saved marks. Open has
 * to run before the static accessors, which look the popups up by path under the page it creates.
 * Loader, quests and player are shared instances, so a test sets the values it relies on or
 * compares with one read beforehand.
 */
#include "data/modes/ladder/boss_battle_loader.h"
#include "data/quests/quest_controller.h"
#include "screens/battle/endgame/boss_battle_popups.h"
#include "support/ladder_keys.h"
#include "support/menus_test.h"
#include "ui/currency/effect_currency.h"

namespace {

class LadderPopups : public MenusTest {
protected:
    void Open() {
        OpenMenus([](UIManager& ui) {
            AddWidget<EffectCurrency>(ui.Object(), "EffectCurrency", {});
            ui.PopupPage = AddPage<PopupPage>(*ui.Popups);
        });
    }
    // The cast is unchecked and holds because Open stores a PopupPage here.
    static PopupPage& Host() { return static_cast<PopupPage&>(*Ui().PopupPage); }
    static BossBattlePopUpController& Popup(const std::string& name) {
        return Host().Object().FindChild("Popups/" + name)->Get<BossBattlePopUpController>();
    }
    static SkipBossBattlePopup& Skip() {
        return Host().Object().FindChild("Popups/SkipBossBattle")->Get<SkipBossBattlePopup>();
    }
    // Sums the progress of all matching achievements, whatever it was before, so callers compare
    // the sum before and after instead of expecting a fixed number.
    static int ClearedLadders(int difficulty) {
        int count = 0;
        for (const QuestProgress& quest : QuestController::Instance().AchievementProgress)
            if (quest.Type == QuestType::ClearBB && quest.ExtendId == difficulty)
                count += quest.Num;
        return count;
    }

    struct Row {
        std::vector<bool> shown, passed, links;
    };
    static Row RowOf(const BossBattlePopUpController& popup) {
        Row row;
        for (const Handle<ButtonAnimation>& stage : popup.StageButtons()) {
            row.shown.push_back(stage->Object().ActiveSelf());
            row.passed.push_back(BossBattlePopUpController::Passed(*stage));
        }
        // The links between stages are siblings of the stage buttons, told apart by name and read
        // in child order. There is one fewer than there are stages.
        for (const SceneObject* child : popup.StageButtons().front()->Object().Parent()->Children())
            if (child->Name == BossBattlePopUpController::verticleKey)
                row.links.push_back(child->ActiveSelf());
        return row;
    }
    // FirstOf(2, 5) gives true, true, false, false, false. The count must not exceed the total, or
    // the fill would run past the end.
    static std::vector<bool> FirstOf(int count, int total = BossBattlePopUpController::MaxStages) {
        std::vector<bool> flags(total, false);
        std::fill_n(flags.begin(), count, true);
        return flags;
    }
};

TEST_F(LadderPopups, TheStageRowMarksWhatWasWonAndTheMarkerMovesOnOrStaysWhereTheRunEnded) {
    Open();
    BossBattlePopUpController& win = Popup("BossBattleWin");
    // The last two arguments are the number of stages and the zero-based stage just won. With 5
    // and 1, five buttons and four links show, the first two stages are passed, and the marker
    // ends on index 2.
    Host().ShowGameWinBossBattle(BossBattleMode::Easy, {3, 3}, 4, 500, 5, 1);
    Run(1.2f);
    Row row = RowOf(win);
    EXPECT_EQ(row.shown, FirstOf(5));
    EXPECT_EQ(row.passed, FirstOf(2));
    EXPECT_EQ(row.links, FirstOf(4, BossBattlePopUpController::MaxStages - 1));
    EXPECT_LT(Distance(win.Focus().Position(), win.StageButtons()[2]->Object().Position()), 1e-3f)
        << "slid on to the next boss";
    ASSERT_NE(win.ContinueButton(), nullptr);
    EXPECT_TRUE(win.ContinueButton()->Object().ActiveSelf());
    EXPECT_EQ(win.Title().Text(), "简单");
    std::vector<std::string> counts;
    for (const SceneObject* cell : win.Gifts().Children())
        counts.push_back(cell->FindInChildren<Label>()->Text());
    // The two 3s handed to the win are gathered as a count of 2 in the third cell.
    EXPECT_EQ(counts, (std::vector<std::string>{"0", "0", "2"}));

    BossBattlePopUpController& over = Popup("BossBattleOver");
    // Here the run fell at index 2 of 5, so only indices 0 and 1 are passed and the marker stays
    // on index 2.
    Host().ShowGameOverBossBattle(BossBattleMode::Hard, 5, 2);
    Run(1);
    row = RowOf(over);
    EXPECT_EQ(row.passed, FirstOf(2)) << "the stage where the run fell is not passed";
    EXPECT_EQ(over.Focus().Parent(), &over.StageButtons()[2]->Object());
    EXPECT_EQ(over.Title().Text(), "地狱");
}

// At the popup's first showing its stage row is laid out only at the end of that step: the marker must still set out
// from the stage just won, and keep to the way from there to the next while the popup opens.
TEST_F(LadderPopups, AtItsFirstShowingTheMarkerSetsOutFromTheStageJustWon) {
    Open();
    BossBattlePopUpController& win = Popup("BossBattleWin");
    Host().ShowGameWinBossBattle(BossBattleMode::Easy, {}, 4, 500, 5, 1);
    // Looks the position up on each call, because the stages move while the row is laid out and
    // the popup opens.
    const auto stage = [&win](int index) { return win.StageButtons()[index]->Object().Position(); };
    // Guards the test's premise: once the row were laid out beforehand, the checks below would no
    // longer cover a first showing.
    EXPECT_EQ(stage(1), stage(2)) << "the row is laid out already";
    float furthest = 0;
    for (int step = 0; step < 60; ++step) {
        Step();
        const Vec2 at = win.Focus().Position(), won = stage(1), next = stage(2);
        if (step == 3) {
            EXPECT_LT(Distance(at, won), 0.1f * Distance(won, next)) << "it set out from elsewhere";
        }
        // Measures the detour by way of the marker against the direct way, 0 when it is right
        // between the stages. With stages 100 apart, a marker halfway and 10 off the line gives
        // about 0.02 and fails. Earlier steps are left out, since stages that still coincide would
        // mean dividing by zero.
        if (step >= 3)
            furthest = std::max(furthest, (Distance(at, won) + Distance(at, next)) / Distance(won, next) - 1);
    }
    EXPECT_LT(furthest, 0.01f) << "it strayed from the way";
    EXPECT_LT(Distance(win.Focus().Position(), stage(2)), 1e-3f);
}

TEST_F(LadderPopups, TheLastBossEndsTheLadderWithNoWayOnAndStartsItsMarksAfresh) {
    Open();
    BossBattleLoader::Instance().SetMode(BossBattleMode::Medium);
    // Starts from a mark other than 0, so that the 0 expected below proves a reset.
    BossBattleLoader::Instance().SetAndSaveUnlockedLevelUI(3);
    const int cleared = ClearedLadders(1);
    Host().ShowGameWinBossBattle(BossBattleMode::Medium, {}, 3, 0, 4, 3);
    Run(1.2f);
    BossBattlePopUpController& win = Popup("BossBattleWin");
    EXPECT_FALSE(win.ContinueButton()->Object().ActiveSelf());
    EXPECT_FALSE(win.Focus().ActiveSelf());
    EXPECT_EQ(ModeUnlockedBB::Load().MediumUnlockedUiIndex, 0);
    EXPECT_EQ(ClearedLadders(1), cleared + 1);
}

TEST_F(LadderPopups, ASkipIsOfferedForAVideoOrForGemsThatThePlayerHas) {
    Open();
    BossBattleData data;
    // A price of 0 leaves only the video on offer; boss 2 costs 30 gems.
    data.BossesInfoEasyMode.BossesInfoEasyMode = {{.BossKey = 1, .GemSkipPrice = 0},
                                                  {.BossKey = 2, .GemSkipPrice = 30}};
    BossBattleLoader& loader = BossBattleLoader::Instance();
    loader.SetBossBattleData(std::make_shared<const BossBattleData>(std::move(data)));
    InstallLadderKeys(loader);
    loader.SetMode(BossBattleMode::Easy);
    int attacks = 0, deaths = 0;
    // The first delegate counts declined offers, the second counts bosses skipped, whether by
    // video or by gems.
    const Delegate<> attack{&Host(), [&attacks] { ++attacks; }}, die{&Host(), [&deaths] { ++deaths; }};

    Host().ShowSkipBossBattle(attack, die);
    Run(1);
    EXPECT_TRUE(Skip().VideoButton().Object().ActiveSelf());
    EXPECT_FALSE(Skip().GemButton().Object().ActiveSelf());
    Skip().VideoButton().Press();
    // The video plays out on its own.
    Run(12);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(Host().IsShown());

    loader.CurrentBossKey = 2;
    // With 20 gems against a price of 30 the button is shown but disabled, and pressing it must
    // neither take gems nor skip the boss.
    Player().SetGem(20);
    Host().ShowSkipBossBattle(attack, die);
    Run(1);
    EXPECT_FALSE(Skip().GemButton().Interactable());
    Skip().GemButton().Press();
    EXPECT_EQ(Player().Gem(), 20);
    Skip().CancelButton().Press();
    Run(0.5f);
    EXPECT_EQ(std::pair(attacks, deaths), std::pair(1, 1));

    // Now 40 gems cover the price, leaving 10, and the second skip is counted.
    Player().SetGem(40);
    Host().ShowSkipBossBattle(attack, die);
    Run(1);
    Skip().GemButton().Press();
    Run(0.5f);
    EXPECT_EQ(Player().Gem(), 10);
    EXPECT_EQ(deaths, 2);
}

} // namespace
