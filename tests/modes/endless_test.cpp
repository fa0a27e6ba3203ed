/*
 * Checks the endless mode in two layers: the bare rules for scores, cuts and ranks, and the
 * screens that apply them to the player's saved data. The rule tests call the functions directly.
 * The screen tests build a page or popup through OpenMenus, press its buttons, and compare the
 * player, inventory and backup with what they held before. A leftover run or a starting rank is
 * written before the page is shown, because that is when the page decides what to offer.
 */
#include "data/game_play_state.h"
#include "modes/endless/endless_endgame_popup.h"
#include "modes/endless/endless_page.h"
#include "modes/endless/endless_reward_list.h"
#include "modes/endless/endless_skip_item.h"
#include "support/menus_test.h"
#include "ui/messages/popup_announce.h"

namespace {

/// The object at the end of `path`, under any descendant of `root`.
SceneObject& Under(const SceneObject& root, std::string_view path) {
    // The path is tried from each RectTransform in turn and the first hit wins, so a short path
    // such as "btnYes" is enough.
    for (const RectTransform* rect : root.FindAllInChildren<RectTransform>())
        if (SceneObject* found = rect->Object().FindChild(path))
            return *found;
    // Throwing the path names the missing object in the test's output and spares callers a null
    // check.
    throw std::runtime_error(std::string(path));
}

TEST(EndlessRules, ScoresAreGroupedAndCutInWholePoints) {
    const std::pair<int, const char*> texts[] = {
        {0, "0"}, {-5, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {1234567, "1,234,567"}};
    for (const auto& [score, text] : texts)
        EXPECT_EQ(ScoreText(score), text) << score;

    // One finished run and the verdict expected of JudgeRun: `best` is the best round before it,
    // `kept` the points that remain.
    struct Run {
        int score, round, best;
        bool abandoned;
        int kept;
        const char* cut;
    };
    // A round short of the best costs 70% of the score, with the loss rounded down: 1001 loses 700
    // of 700.7 and keeps 301. Equalling the best keeps everything. An abandoned run keeps nothing,
    // even at round 12 against a best of 3. The largest int is there because multiplying it by 30
    // or 70 would overflow an int.
    const Run runs[] = {
        {1001, 8, 10, false, 301, "(-70%)"},
        {1001, 8, 8, false, 1001, ""},
        {1001, 9, 8, false, 1001, ""},
        {10, 1, 2, false, 3, "(-70%)"},
        {0, 3, 3, false, 0, ""},
        {5000, 12, 3, true, 0, "(-100%)"},
        {2147483647, 1, 5, false, 644245095, "(-70%)"},
    };
    for (const Run& run : runs) {
        const EndlessResult result = JudgeRun(run.score, run.round, run.best, run.abandoned);
        EXPECT_EQ(result.score, run.kept) << run.score << " at " << run.round;
        EXPECT_EQ(result.CutText(), run.cut) << run.score << " at " << run.round;
    }
}

TEST(EndlessRules, RanksRiseWithTheTotalAndPayOnlyCurrenciesAndChests) {
    const auto& ranks = EndlessData::Instance()->RankInfor;
    const int last = int(ranks.size()) - 1;
    // The threshold itself counts: one point less gives no rise. A total that covers rank 2 goes
    // there from 0 in one step, and from the last rank even the largest int leads nowhere.
    EXPECT_FALSE(RankReached(0, ranks[1].NeededScore - 1).Any());
    EXPECT_EQ(RankReached(0, ranks[1].NeededScore).to, 1);
    EXPECT_EQ(RankReached(0, ranks[2].NeededScore).to, 2);
    EXPECT_EQ(RankReached(1, ranks[3].NeededScore + 1).to, 3);
    EXPECT_FALSE(RankReached(last, 2147483647).Any());

    // Every rank but the first pays both currencies, and what it pays of each adds up over a double rise.
    for (int rank = 1; rank <= last; ++rank) {
        const RankRewards one = SumRankRewards(rank - 1, rank);
        EXPECT_GT(one.coin, 0) << rank;
        EXPECT_GT(one.gem, 0) << rank;
        // Types from BadBox upwards are taken as chests, so this check depends on the order of the
        // enum's values.
        for (const EndlessRewardInfor& reward : ranks[rank].Rewards)
            EXPECT_TRUE(reward.Type == EndlessRewardType::Coin || reward.Type == EndlessRewardType::Gem ||
                        reward.Type >= EndlessRewardType::BadBox)
                << rank;
    }
    // One rise from 0 to 2 must pay the same as 0 to 1 and then 1 to 2, or the pay would depend on
    // how often the player looks at the page.
    const RankRewards two = SumRankRewards(0, 2), first = SumRankRewards(0, 1), second = SumRankRewards(1, 2);
    EXPECT_EQ(two.coin, first.coin + second.coin);
    EXPECT_EQ(two.gem, first.gem + second.gem);
    for (int box = 0; box < 3; ++box)
        EXPECT_EQ(two.boxes[box], first.boxes[box] + second.boxes[box]);
}

class EndlessScreens : public MenusTest {
protected:
    // Call it after the saved state is prepared. A rank rise that is due is already under way when
    // it returns.
    void Open() {
        OpenMenus([](UIManager& ui) { ui.EndlessPage = AddPage<EndlessPage>(*ui.Pages); });
        Ui().EndlessPage->ShowPage();
        Run(1);
    }

    static EndlessPage& Page() { return static_cast<EndlessPage&>(*Ui().EndlessPage); }
    static EndlessInfor& Record() { return Player().PLayerEndlessInfor(); }
    static BackupData& Backup() { return Data().BackupData; }
    static SceneObject& PageChild(std::string_view path) { return Under(Page().Object(), path); }
    static void Tap(std::string_view path) { PageChild(path).Get<ButtonAnimation>().Press(); }

    // Stores a run whose result was not claimed. In `rewards`, slot 0 is gold, 1 is gems, 2 is the
    // item with id 0, and 6 and 8 are the chests in Treasures 0 and 2, as the claims below show.
    static void LeaveRun(int score, int round, std::vector<int> rewards, bool abandoned) {
        Backup().EndlessScore = score;
        Backup().EndlessRound = round;
        Backup().EndlessReward = std::move(rewards);
        Backup().EndlessIsQuitApp = abandoned;
        Backup().SaveData();
    }
};

// Round 8 against a best of 10 leaves 301 of the 1001 points. Cutting those again on the second
// showing would leave 91.
TEST_F(EndlessScreens, ALeftoverRunIsCutOnceHoweverOftenItShowsAndPaidOnce) {
    Record().BestWave = 10;
    LeaveRun(1001, 8, {150, 2, 0, 0, 0, 0, 1, 0, 1}, false);
    Open();
    ASSERT_TRUE(PageChild("BackupRewardPopup").ActiveInHierarchy());
    EXPECT_TRUE(Shows("301"));
    EXPECT_TRUE(Shows("(-70%)"));
    // Shown again before the claim: the same cut, not a second one.
    Page().HideToBackToPrePage();
    Run(0.5f);
    Page().ShowPage();
    Run(1);
    EXPECT_TRUE(Shows("301"));

    const int gold = Player().Gold(), gems = Player().Gem();
    const int bad = Data().Inventory.Treasures.at(0).num, good = Data().Inventory.Treasures.at(2).num;
    Tap("BackupRewardPopup/Panel/btnClaim");
    Run(0.5f);
    EXPECT_EQ(Record().TotalScore, 301);
    EXPECT_EQ(Player().Gold(), gold + 150);
    EXPECT_EQ(Player().Gem(), gems + 2);
    EXPECT_EQ(Data().Inventory.Treasures.at(0).num, bad + 1);
    // A rich chest is paid though the list leaves it out.
    EXPECT_EQ(Data().Inventory.Treasures.at(2).num, good + 1);
    // The claim must empty the backup, since anything left there would be offered again.
    EXPECT_FALSE(Backup().IsHasReward());
    EXPECT_EQ(Backup().EndlessScore, 0);

    // The claim has to be in the save too: the popup stays away and the total is still 301, not
    // 602.
    KillAndLaunch();
    Open();
    EXPECT_FALSE(PageChild("BackupRewardPopup").ActiveInHierarchy());
    EXPECT_EQ(Record().TotalScore, 301);
}

// The 5000 points are lost, but the items are paid and round 12 still becomes the best.
TEST_F(EndlessScreens, ARunLeftByClosingTheGameKeepsItsRewardsButNoScore) {
    LeaveRun(5000, 12, {300, 0, 1, 0, 0, 0, 0, 0, 0}, true);
    Open();
    EXPECT_TRUE(Shows("(-100%)"));
    const int start = Player().GetNumberItem(0);
    Tap("BackupRewardPopup/Panel/btnClaim");
    Run(0.5f);
    EXPECT_EQ(Record().TotalScore, 0);
    EXPECT_EQ(Record().BestWave, 12);
    EXPECT_EQ(Player().GetNumberItem(0), start + 1);
    // Left set, the flag would take the whole score of the next leftover run as well.
    EXPECT_FALSE(Backup().EndlessIsQuitApp);
}

// The total covers rank 2 while the record stands at 0, so a single rise from 0 to 2 is due. The
// claim writes the new rank and pays its rewards together; until then, leaving the page just makes
// the rise start afresh on the next visit.
TEST_F(EndlessScreens, ADoubleRiseIsOneAnimationKeptOnlyWithItsRewards) {
    const auto& ranks = EndlessData::Instance()->RankInfor;
    Record().TotalScore = ranks[2].NeededScore;
    Player().SaveData();
    Open();
    ASSERT_TRUE(Page().RankingUp());
    // Left in the middle: nothing kept, nothing paid, and the panel is whole again.
    Run(3);
    Page().HideToBackToPrePage();
    Run(0.5f);
    EXPECT_EQ(Record().CurRank, 0);
    // Leaving must put the rank button back under the top panel, or the panel would come up
    // without it next time.
    EXPECT_EQ(Page().Top().RankButton().Parent(), &Page().Top().Object());

    Page().ShowPage();
    Run(9);
    ASSERT_TRUE(PageChild("UpRankPopup").ActiveInHierarchy());
    EXPECT_EQ(Record().CurRank, 0);
    const RankRewards owed = SumRankRewards(0, 2);
    EXPECT_EQ(Page().RewardPopup().TryGetValue(EndlessRewardType::Coin), owed.coin);

    const int gold = Player().Gold(), gems = Player().Gem();
    // A copy, not a reference, because the claim changes the inventory and the old counts are
    // needed below.
    const auto chests = Data().Inventory.Treasures;
    Tap("UpRankPopup/Panel/btnClaim");
    Run(0.5f);
    EXPECT_EQ(Record().CurRank, 2);
    EXPECT_EQ(Player().Gold(), gold + owed.coin);
    EXPECT_EQ(Player().Gem(), gems + owed.gem);
    for (int box = 0; box < 3; ++box)
        EXPECT_EQ(Data().Inventory.Treasures.at(box).num, chests.at(box).num + owed.boxes[box]) << box;
    EXPECT_FALSE(Page().RankingUp());
    EXPECT_EQ(Page().Top().RankButton().Parent(), &Page().Top().Object());
}

// Ranks 2 and 3 must both end with a NormalBox for this test to mean anything, so the table is
// checked first. A rise from 1 to 3 then collects both rewards, and the popup shows one cell with
// their summed number.
TEST_F(EndlessScreens, ChestsOfOneKindFromTwoRanksShowAsOne) {
    const auto& ranks = EndlessData::Instance()->RankInfor;
    ASSERT_EQ(ranks[2].Rewards.back().Type, EndlessRewardType::NormalBox);
    ASSERT_EQ(ranks[3].Rewards.back().Type, EndlessRewardType::NormalBox);
    Record().CurRank = 1;
    Record().TotalScore = ranks[3].NeededScore;
    Player().SaveData();
    Open();
    Run(9);
    ASSERT_TRUE(PageChild("UpRankPopup").ActiveInHierarchy());
    const auto boxes = PageChild("BoxSet").FindAllInChildren<EndlessRankReward>(SceneObject::Among::Active);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0]->Id(), int(TreasureType::Normal));
    EXPECT_EQ(Page().RewardPopup().TryGetValue(EndlessRewardType::NormalBox),
              ranks[2].Rewards.back().Number + ranks[3].Rewards.back().Number);
}

// The total starts at rank 1's threshold and the leftover adds the whole of rank 2's, so its claim
// is sure to reach rank 2. The order is first rise, leftover popup, second rise.
TEST_F(EndlessScreens, AClaimThatPassesARankDuringARiseWaitsForItsTurn) {
    const auto& ranks = EndlessData::Instance()->RankInfor;
    Record().TotalScore = ranks[1].NeededScore;
    Player().SaveData();
    // Round 50 is high enough to keep the leftover's score whole; a cut to 30% might not reach
    // rank 2.
    LeaveRun(ranks[2].NeededScore, 50, {0, 0, 0, 0, 0, 0, 0, 0, 0}, false);
    const int gold = Player().Gold();
    Open();
    // The rise that the total reaches goes first; the leftover waits for its end, and its claim brings the next rise.
    ASSERT_TRUE(Page().RankingUp());
    EXPECT_FALSE(PageChild("BackupRewardPopup").ActiveInHierarchy());
    Run(9);
    Tap("UpRankPopup/Panel/btnClaim");
    Run(0.5f);
    EXPECT_EQ(Record().CurRank, 1);
    ASSERT_TRUE(PageChild("BackupRewardPopup").ActiveInHierarchy());
    EXPECT_FALSE(Page().RankingUp());
    Tap("BackupRewardPopup/Panel/btnClaim");
    Run(0.5f);
    ASSERT_TRUE(Page().RankingUp());
    Run(9);
    // Pressed twice on purpose: the second press must not pay again, which the gold below would
    // show.
    Tap("UpRankPopup/Panel/btnClaim");
    Tap("UpRankPopup/Panel/btnClaim");
    Run(0.5f);
    EXPECT_EQ(Record().CurRank, 2);
    EXPECT_EQ(Player().Gold(), gold + SumRankRewards(0, 2).coin);
    EXPECT_FALSE(Page().RankingUp());
}

TEST_F(EndlessScreens, TheListShowsEveryRankButTheFirstAndEveryRound) {
    Open();
    Page().RewardList().Object().SetActive(true);
    Run(0.5f);
    const auto& table = *EndlessData::Instance();
    // The rank tab starts at id 1, hence one cell fewer than the table has ranks.
    EXPECT_EQ(Page().RewardList().ShownCells().size(), table.RankInfor.size() - 1);
    EXPECT_EQ(Page().RewardList().ShownCells().front()->Id(), 1);
    Page().RewardList().OnRoundTabClick();
    EXPECT_EQ(Page().RewardList().ShownCells().size(), table.RoundRewards.size());
    EXPECT_TRUE(Shows("回合 3"));
    // Back closes only the open list and leaves the page shown.
    Page().HideToBackToPrePage();
    EXPECT_FALSE(Page().RewardList().Object().ActiveSelf());
    EXPECT_TRUE(Page().IsShown());
}

// The rank shows at its picture's own size, the next one 90 high, and the next rank's rewards at the icons' own size.
TEST_F(EndlessScreens, TheRankIconsHaveTheirSizes) {
    Open();
    const Image& rank = PageChild("RankIcon/Icon").Get<Image>();
    EXPECT_EQ(rank.RectTrans().Size(), rank.Sprite->Size());
    const Image& next = PageChild("NextRankIcon").Get<Image>();
    EXPECT_FLOAT_EQ(next.RectTrans().Size().y, 90);
    // Counted so that the loop can't pass by finding no icons at all.
    int rewards = 0;
    for (const Image* icon : PageChild("RewardSet").FindAllInChildren<Image>(SceneObject::Among::Active))
        if (icon->Object().Name == "Icon") {
            ++rewards;
            EXPECT_EQ(icon->RectTrans().Size(), (Vec2{120, 120}));
        }
    EXPECT_GT(rewards, 0);
}

TEST_F(EndlessScreens, AtTheTopRankThereIsNoNextRank) {
    // 7 is taken as the last index of the rank table; in a longer table this total would start a
    // rise.
    Record().CurRank = 7;
    Record().TotalScore = 2147483647;
    Player().SaveData();
    Open();
    EXPECT_FALSE(Page().RankingUp());
    EXPECT_TRUE(PageChild("MaxRank").ActiveInHierarchy());
    EXPECT_FALSE(PageChild("RightPanel").ActiveInHierarchy());
}

// Shows the end-of-run popup without a battle: each test writes the run into the backup by hand
// and then calls the popup.
class EndlessEnd : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        OpenMenus([this](UIManager& ui) {
            SceneObject& object = ui.Popups->AddChild("EndlessEndgame");
            object.Add<RectTransform>(Place::Fill());
            popup = object.Add<EndlessEndgamePopup>();
        });
    }

    Handle<EndlessEndgamePopup> popup;
};

TEST_F(EndlessEnd, AQuitForfeitsTheScoreAndALaterDeathPaysNothing) {
    Player().PLayerEndlessInfor().BestWave = 4;
    Data().BackupData.EndlessScore = 9000;
    Data().BackupData.EndlessRound = 6;
    Data().BackupData.EndlessReward = {200, 1, 0, 0, 0, 0, 0, 0, 0};
    const int gold = Player().Gold();
    popup->MakeSure();
    Under(popup->Object(), "btnYes").Get<ButtonAnimation>().Press();
    Run(0.2f);
    EXPECT_EQ(Player().PLayerEndlessInfor().TotalScore, 0);
    EXPECT_EQ(Player().PLayerEndlessInfor().BestWave, 6);
    EXPECT_EQ(Player().Gold(), gold + 200);

    // The fall that was on its way writes the run down again.
    Data().BackupData.EndlessScore = 9000;
    Data().BackupData.EndlessRound = 6;
    // Round 6 now equals the best, so judged afresh this run would keep all 9000 points. The zero
    // shows that the quit is remembered.
    popup->GameOver();
    EXPECT_EQ(Player().PLayerEndlessInfor().TotalScore, 0);
    EXPECT_EQ(Data().BackupData.EndlessScore, 0);
}

// Round 8 is below the best, so the best stays at 10 and the score loses 700 points.
TEST_F(EndlessEnd, ARunShortOfTheBestKeepsThirtyPercent) {
    Player().PLayerEndlessInfor().BestWave = 10;
    Data().BackupData.EndlessScore = 1001;
    Data().BackupData.EndlessRound = 8;
    popup->GameOver();
    EXPECT_EQ(Player().PLayerEndlessInfor().TotalScore, 301);
    EXPECT_EQ(Player().PLayerEndlessInfor().BestWave, 10);
    EXPECT_TRUE(Shows("301"));
    EXPECT_TRUE(Shows("(-70%)"));
}

} // namespace

namespace {

// Remembers the last call of each kind; a null `marked` or an empty `bubble` means switched off.
class SkipHost : public EndlessSkipHost {
public:
    void SetEndlessItemSelect(bool isActive, SceneObject& item) override { marked = isActive ? &item : nullptr; }
    void SetItemInfor(const SceneObject& /*item*/, bool isActive, std::string infor) override {
        bubble = isActive ? std::move(infor) : "";
    }

    SceneObject* marked = nullptr;
    std::string bubble;
};

// Only item 0 is held, so pressing item 1 neither chooses it nor takes the choice away from item
// 0.
TEST_F(EndlessScreens, ASkipItemIsChosenOnlyWhileOneIsHeldAndASecondPressUnchoosesIt) {
    SkipHost host;
    Player().PLayerEndlessInfor().SkipItemNumber = {1, 0, 0, 0};
    Open();
    SceneObject& group = Page().Object().AddChild("Group");
    group.Add<RectTransform>(Place::Fill());
    AddEndlessSkipItems(group, host);
    Run(0.1f);
    const auto items = group.FindAllInChildren<EndlessSkipItemUI>();
    ASSERT_EQ(items.size(), EndlessData::Instance()->SkipItems.size());
    // A reference into the shared play state, where the items write their choice; -1 means none.
    int& chosen = GamePlayState::Instance().EndlessSkipItemId;

    items[1]->OnBtnSelectClick();
    EXPECT_EQ(chosen, -1);
    items[0]->OnBtnSelectClick();
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(host.marked, &items[0]->Object());
    items[1]->OnBtnSelectClick();
    EXPECT_EQ(chosen, 0);
    // Shown again, the choice keeps its mark.
    group.SetActive(false);
    group.SetActive(true);
    EXPECT_EQ(host.marked, &items[0]->Object());
    items[0]->OnBtnSelectClick();
    EXPECT_EQ(chosen, -1);
    EXPECT_EQ(host.marked, nullptr);
}

} // namespace

namespace {

// The same button object has two ways to act. Tapping it on the page opens the start page and
// costs nothing, while ButtonRunEndless spends the fuel, or announces the shortage when one unit
// is missing.
TEST_F(EndlessScreens, ThePagesRunButtonLeadsToTheStartPageAndItsOwnStartSpendsTheFuelOrSaysThereIsTooLittle) {
    OpenMenus([](UIManager& ui) {
        ui.StartPage = AddPage<PlainPage>(*ui.Pages, "StartPage");
        ui.EndlessPage = AddPage<EndlessPage>(*ui.Pages);
    });
    Ui().EndlessPage->ShowPage();
    Run(1);
    EndlessStartGameUI& run = PageChild("BtnStart").Get<EndlessStartGameUI>();
    Player().SetFuel(run._fuelCost);
    Tap("BtnStart");
    Run(1);
    EXPECT_TRUE(Ui().StartPage->IsShown());
    EXPECT_EQ(Player().Fuel(), run._fuelCost);

    Player().SetFuel(run._fuelCost - 1);
    run.ButtonRunEndless();
    Run(1);
    EXPECT_EQ(Player().Fuel(), run._fuelCost - 1);
    EXPECT_TRUE(Ui().Announce->IsShown());

    // Exactly the cost is enough and leaves 0; the old announcement is hidden first.
    Player().SetFuel(run._fuelCost);
    Ui().Announce->HidePage();
    run.ButtonRunEndless();
    EXPECT_EQ(Player().Fuel(), 0);
}

} // namespace
