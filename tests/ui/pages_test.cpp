#include "data/data_signals.h"
#include "data/economy/shop/shop_coin_data.h"
#include "data/saved_record.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/widgets/scroll_view.h"
#include "support/menus_test.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/badges.h"
#include "ui/messages/get_reward_by_ads.h"
#include "ui/messages/popup_announce.h"
#include "ui/theme.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/tutorial/tutorial_ui.h"
#include "ui/widgets/turn_state_scroll.h"

using testing::ElementsAre;

namespace {

struct StillPage : PageBase {
    void Build() override {}
};

void AddMapAndStart(UIManager& ui) {
    ui.SelectLevelPage = AddPage<PlainPage>(*ui.Pages, "SelectLevelPage");
    ui.StartPage = AddPage<StillPage>(*ui.Pages, "StartPage");
}

TEST_F(MenusTest, TheStackOutlivesItsSceneAndAPageWithoutAnimationLocksNothing) {
    OpenMenus(AddMapAndStart);
    Ui().SelectLevelPage->ShowPage();
    Ui().SelectLevelPage->HideToBackToPrePage();
    EXPECT_TRUE(Ui().SelectLevelPage->IsShown()) << "back is dropped while a page comes in";
    Ui().StartPage->ShowPage();

    LoadingController::Instance().LoadUIScene();
    Run(2);
    EXPECT_THAT(Stack(), ElementsAre("StartPage", "SelectLevelPage", "HomePage"));
    EXPECT_FALSE(UIManager::IsLockClick);
    Ui().StartPage->HideToBackToPrePage();
    EXPECT_TRUE(Ui().SelectLevelPage->IsShown());
}

TEST_F(MenusTest, ANewDayIsGreetedAlsoWhenTheFirstMenusAreLeftAtOnce) {
    ASSERT_TRUE(Data().DailyRewardInfor.CheckCurDay());
    OpenMenus([](UIManager& ui) { ui.DailyRewardPage = AddPage<PlainPage>(*ui.Popups, "DailyRewardPage"); }, 0.2f);
    LoadingController::Instance().LoadUIScene();
    Run(0.6f);
    EXPECT_FALSE(Ui().DailyRewardPage->IsShown());
    Run(1.5f);
    EXPECT_TRUE(Ui().DailyRewardPage->IsShown());
}

TEST_F(MenusTest, PagesAreRemovedFromTheTopOrFromAnywhere) {
    using enum RemovePageNameFromStack;
    OpenMenus(AddMapAndStart);
    for (const auto& page : {Ui().SelectLevelPage, Ui().StartPage, Ui().SelectLevelPage})
        page->ShowPage();
    EXPECT_FALSE(UIManagerStatic::RemovePageFromStack(StartPage));
    UIManagerStatic::RemovePage(StartPage);
    EXPECT_THAT(Stack(), ElementsAre("SelectLevelPage", "SelectLevelPage", "HomePage"));
    UIManagerStatic::ClearFromTopToHome();
    EXPECT_EQ(UIManagerStatic::PopCustome(), Ui().HomePage.Get());

    EXPECT_EQ(UIManagerStatic::PopCustome(), nullptr);
    EXPECT_FALSE(UIManagerStatic::RemovePageFromStack(StartPage));
}

TEST_F(MenusTest, TheOverlayLoadsOnceAndLeavesWhileTimeIsHeld) {
    int built = 0;
    OpenMenus([&](UIManager&) { ++built; });
    LoadingController::Instance().LoadUIScene();
    LoadingController::Instance().LoadUIScene();
    Run(0.7f);
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(built, 2);
    EXPECT_FALSE(LoadingController::Instance().IsLoading());
}

TEST_F(MenusTest, TheOverlaysEmblemNeverShowsOverAPageThatShowsThrough) {
    OpenMenus();
    LoadingController::Instance().LoadUIScene();
    const SceneObject& overlay = *Scene::PersistentRoot().FindChild("LoadingController");
    const CanvasGroup& ground = *overlay.FindInChildren<CanvasGroup>();
    const CanvasGroup& emblem = overlay.FindChild("Cover")->FindChild("Mark")->Get<CanvasGroup>();
    float covered = 0;
    for (float time = 0; time < 2.5f; time += 0.02f) {
        Run(0.02f);
        covered = std::max(covered, ground.Alpha);
        if (ground.Alpha <= 0.5f) {
            EXPECT_EQ(emblem.Alpha, 0) << "at " << time << " s the ground is at " << ground.Alpha;
        }
    }
    EXPECT_EQ(covered, 1);
}

TEST_F(MenusTest, TheLoadingPageActsWhileItCoversTheScreen) {
    OpenMenus();
    auto& page = AddPage<LoadingPage>(*Ui().Popups);
    int calls = 0;
    for (int request = 0; request < 2; ++request)
        page.Loading({&page, [&] { calls += page.IsShown(); }});
    Run(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(page.IsShown() || UIManager::IsLockClick);
}

TEST_F(MenusTest, MessagesWaitTheirTurnAndKeepTheirForm) {
    OpenMenus();
    PopupAnnounce& popup = *Ui().Announce;
    popup.StartAnnounce({.Description = "一"}, true);
    popup.StartAnnounce("钻石不足", TypeReward::Gem, true);
    popup.StartAnnounce({.Main = "三", .Sprite = Theme::Icon("gem"), .Infor = "第10波", .BackBtnDes = "收下"}, true);
    popup.StartAnnounce({.Description = "插队", .Number = 5}, false);
    // A message that waited keeps the text under its picture and its button's caption.
    for (const std::vector<const char*>& expected : {std::vector{"x5"}, {"资金不足"}, {"三", "第10波", "收下"}}) {
        Run(0.5f);
        for (const char* text : expected)
            EXPECT_TRUE(Shows(text)) << text;
        EXPECT_FALSE(Shows("一"));
        popup.HideToBackToPrePage();
    }
    EXPECT_THAT(Stack(), ElementsAre("HomePage"));
}

TEST_F(MenusTest, ItemsGainedOutsideTheMenusAreMarkedOnReturn) {
    DataSignals::NotifyStorage(AllRewardType::IngameItem, 2);
    Handle<SceneObject> badge;
    OpenMenus([&](UIManager& ui) {
        IngameNotifiController::Instance->AddBadge(*ui.Bars, NotifiKey::Storage);
        badge = ui.Bars->FindChild("NotifiStorage");
    });
    EXPECT_TRUE(badge->ActiveSelf());
    IngameNotifiController::Instance->DeactiveNotifiStorage(false);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_TRUE(IngameNotifiController::Instance->CheckShowNotifi(AllRewardType::IngameItem, 2));
}

TEST_F(MenusTest, MoreCoinsFlyAsMoreIconsByTheShopsRows) {
    const std::vector<ShopCoinInfor> rows = ShopCoinData::Instance()->Coins;
    ASSERT_EQ(rows.size(), 5);
    for (const auto& [coins, icons] : {std::pair{rows[0].Value, 3}, {rows[0].Value + 1, 10}, {rows[4].Value * 9, 30}})
        EXPECT_EQ(EffectCurrency::IconCount(coins, TypeReward::Coin), icons) << coins;
}

TEST_F(MenusTest, IconsThatBurstFromNearAnEdgeStayOnTheScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        OpenMenus([](UIManager& ui) {
            auto& effects = AddWidget<EffectCurrency>(ui.Object(), "EffectCurrency", {});
            for (const TypeReward currency : {TypeReward::Coin, TypeReward::Gem, TypeReward::Fuel}) {
                SceneObject& counter = AddRect(*ui.Bars, std::string(EnumName(currency))).Object();
                effects.SetCounter(currency, counter, counter);
            }
        });
        // A claim button's icon a little inside each side and corner, as a mission's lies by the left edge.
        const Rect view = Screen::View();
        const float inside = 0.4f;
        for (const Vec2& share : {Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0, 0), Vec2(1, 1)}) {
            const Vec2 start = view.min + inside + share * (view.Size() - 2 * inside);
            EffectCurrency::Instance->IconFlow(start, 100000, TypeReward::Coin);
            float outside = 0;
            for (int frame = 0; frame < 40; ++frame) {
                Run(1 / 60.0f);
                std::vector<PoolBehaviour*> icons;
                for (const PoolBehaviour* icon : ImageEfxPool::Instance()->Pool.GetAllSpawnedAsList(icons)) {
                    const Rect rect = icon->Object().Get<RectTransform>().WorldRect();
                    outside = std::max({outside, view.min.x - rect.min.x, rect.max.x - view.max.x,
                                        view.min.y - rect.min.y, rect.max.y - view.max.y});
                }
            }
            EXPECT_LE(outside, 0) << width << "x" << height << " from " << start.x << ", " << start.y;
            Run(2);
        }
    }
}

TEST_F(MenusTest, AVideosRewardIsGrantedOrLeftForItsHost) {
    OpenMenus();
    for (const bool claim : {false, true}) {
        ButtonAnimation& watch = AddTapArea(*Ui().Pages, "Watch");
        const std::vector<GetRewardByAds::RewardInfor> gems{
            {.Type = AllRewardType::Gem, .MinNumber = 7, .MaxNumber = 7}};
        auto& widget = watch.Object().Add<GetRewardByAds>(watch, gems, claim);
        watch.Press();
        Run(5);
        EXPECT_EQ(widget.Result.has_value(), !claim);
        EXPECT_EQ(Player().Gem(), claim ? 7 : 0);
    }
}

TEST_F(MenusTest, AListScrollsOnlyWhenItOverflows) {
    OpenMenus();
    for (const float height : {210.0f, 209.0f}) {
        auto& list = AddWidget<ScrollView>(*Ui().Pages, "List", Place::Centered({300, height}));
        SceneObject& rows = list.SetLayout<VerticalLayout>({.spacing = 10}).Object();
        AddRect(rows, "One", Place::Centered({300, 100}));
        AddRect(rows, "Two", Place::Centered({300, 100}));
        list.Object().Add<TurnStateScroll>();
        Run(0.2f);
        EXPECT_EQ(list.Enabled(), height < 210);
    }
}

struct TutorialTest : MenusTest {
    static TutorialController& Tutorial() { return TutorialController::Instance(); }

    void Tap(std::string_view part) {
        Run(1.5f);
        Scene::FindObject(part)->Get<ButtonAnimation>().Press();
    }
};

TEST_F(TutorialTest, AskingAgainOrForAnotherNeverLeavesTheGameHeld) {
    OpenMenus();
    EXPECT_TRUE(Tutorial().ShowTutorial(TutorialKey::UpPower));
    EXPECT_FALSE(Tutorial().ShowTutorial(TutorialKey::UpPower));
    AddTapArea(*Ui().Pages, "Bomb");
    EXPECT_TRUE(Tutorial().ShowTutorial(TutorialKey::ShowBomb));
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Screen");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Tutorial().CheckHasKey(TutorialKey::ShowBomb));
    EXPECT_FALSE(Tutorial().CheckHasKey(TutorialKey::UpPower));
}

TEST_F(TutorialTest, AStepWaitsForItsTurnAndItsControlAndPassesOnOneClick) {
    OpenMenus();
    Tutorial().MarkDone(TutorialKey::EndTutorialLvl, false);
    EXPECT_FALSE(Tutorial().ShowTutorial(TutorialKey::ToHangar));
    AddTapArea(*Ui().Pages, "ToTreasurePage");
    EXPECT_FALSE(Tutorial().ShowTutorial(TutorialKey::ToLootBox));

    int clicks = 0, ends = 0;
    ButtonAnimation& control = AddTapArea(*Ui().Pages, "ToShip");
    control.OnClick.Add(&control, [&] { ++clicks; });
    EXPECT_TRUE(Tutorial().ShowTutorial(TutorialKey::ToHangar, [&] { ++ends; }));
    Tap("Screen");
    EXPECT_TRUE(Tutorial().IsShowingTutorial());
    Tap("Spotlight");
    control.Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, TheOldTutorialCountsForTheFirstNineSteps) {
    Saved::WriteInt("TutorialKey", 1);
    Tutorial();
    KillAndLaunch();
    EXPECT_TRUE(Tutorial().CheckHasKey(TutorialKey::OpenBox));
    EXPECT_FALSE(Tutorial().CheckHasKey(TutorialKey::UnlockEndless));
    EXPECT_EQ(Saved::ReadInt("TutorialKey"), 0);
}

// A shortcut's caption hangs below its button: the spotlight takes it in, and doesn't run through its words.
TEST_F(TutorialTest, TheSpotlightTakesInACaptionBelowItsButton) {
    OpenMenus();
    Tutorial().MarkDone(TutorialKey::UpgradeShip, false);
    ButtonAnimation& chest = AddIconButton(*Ui().Pages, "ToTreasurePage", Place::Centered({128, 128}), "chest", "宝箱");
    ASSERT_TRUE(Tutorial().ShowTutorial(TutorialKey::ToLootBox));
    Run(0.5f);
    const Rect spotlight = Scene::FindObject("Spotlight")->Get<RectTransform>().WorldRect();
    const Rect caption = chest.Object().FindChild("Text")->Get<RectTransform>().WorldRect();
    EXPECT_LT(spotlight.min.y, caption.Center().y - caption.Size().y / 4);
    EXPECT_TRUE(spotlight.Contains(caption.Center()));
}

// The first battle's aircraft flies in low, where a speech without a target would lie: each of its texts leaves it in
// view, the one that tells how to steer it too.
TEST_F(TutorialTest, TheFirstBattlesWordsLeaveTheAircraftInView) {
    OpenMenus();
    SceneObject& aircraft = SceneObject::Create("Aircraft");
    aircraft.SetPosition({0, Screen::View().min.y + 0.8f});
    ASSERT_TRUE(Tutorial().ShowTutorial(TutorialKey::ShipCore));
    for (int text = 0; text < 2; ++text) {
        Run(0.5f);
        SceneObject& speech = *Scene::FindObject("Speech");
        for (const SceneObject* part : {&speech, speech.FindChild("Pilot"), speech.FindChild("Room/Bubble")})
            EXPECT_FALSE(part->Get<RectTransform>().WorldRect().Overlaps(Rect::Around(aircraft.Position(), {1, 1})))
                << text << " " << part->Name;
        Tap("Screen");
    }
    EXPECT_FALSE(Tutorial().IsShowingTutorial());
}

// The speech keeps to the screen's edge away from the step's target, off what the target stands under: on the chest
// page the open button is low and its chest above it, and the chest stays in view on every screen. A step is shown
// once in a run, so each screen has a run of its own.
struct SpeechTest : TutorialTest, testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SpeechTest, LeavesWhatItSpeaksOfInView) {
    const auto [width, height] = GetParam();
    Screen::Resize(width, height);
    OpenMenus();
    Tutorial().MarkDone(TutorialKey::EndTutorialLvl, false);
    const RectTransform& chest = AddRect(*Ui().Pages, "Chest", Place::At(Anchor::Top, {420, 340}, {0, -400}));
    AddTapArea(*Ui().Pages, "OpenBox", Place::At(Anchor::Bottom, {340, 140}, {0, 260}));
    ASSERT_TRUE(Tutorial().ShowTutorial(TutorialKey::OpenBox));
    Run(0.5f);
    SceneObject& speech = *Scene::FindObject("Speech");
    for (const SceneObject* part : {&speech, speech.FindChild("Pilot"), speech.FindChild("Room/Bubble")})
        EXPECT_FALSE(part->Get<RectTransform>().WorldRect().Overlaps(chest.WorldRect())) << part->Name;
}

INSTANTIATE_TEST_SUITE_P(Screens, SpeechTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1260}, std::pair{720, 960}));

// The arrow rests beside its target, on the screen, and over the whole of its swing hides no other button and no word
// of the speech: above, where that is clear, and otherwise from the side or from below. A button that holds the
// target, such as a shop's row round its buy button, is not in the way.
TEST_F(TutorialTest, ThePointerPointsAtItsTargetAndHidesNoOtherButton) {
    struct Button {
        Vec2 anchor, size, offset;
    };
    const struct {
        const char* name;
        Button target;
        std::vector<Button> others;
        Vec2 away;
    } cases[] = {
        {"a column by the right edge",
         {Anchor::TopRight, {140, 140}, {-30, -400}},
         {{Anchor::TopRight, {140, 140}, {-30, -240}}, {Anchor::TopRight, {140, 140}, {-30, -560}}},
         {-1, 0}},
        {"alone in the middle", {Anchor::Center, {300, 300}, {}}, {}, {0, 1}},
        {"in a corner, a button beside it",
         {Anchor::BottomLeft, {150, 150}, {30, 30}},
         {{Anchor::BottomLeft, {150, 150}, {210, 30}}},
         {0, 1}},
        {"under a row, between two",
         {Anchor::Top, {140, 140}, {0, -420}},
         {{Anchor::Top, {140, 140}, {0, -260}},
          {Anchor::Top, {140, 140}, {-180, -420}},
          {Anchor::Top, {140, 140}, {180, -420}}},
         {0, -1}},
        {"on a row that is a button",
         {Anchor::Center, {300, 130}, {300, 0}},
         {{Anchor::Center, {1000, 250}, {}}},
         {0, 1}},
    };
    OpenMenus();
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        for (const auto& one : cases) {
            const std::string where = fmt::format("{}x{}, {}", width, height, one.name);
            SceneObject& holder = AddRect(*Ui().Pages, "Holder", Place::Fill()).Object();
            std::vector<const RectTransform*> others;
            for (const Button& other : one.others)
                others.push_back(
                    &AddTapArea(holder, "Other", Place::At(other.anchor, other.size, other.offset)).RectTrans());
            const RectTransform& target =
                AddTapArea(holder, "Target", Place::At(one.target.anchor, one.target.size, one.target.offset))
                    .RectTrans();
            TutorialInfor step{
                .Key = TutorialKey::ToHangar,
                .DescriptInfor = {
                    {.Description = "看这里", .Target = "Target", .HighlightType = HighlightType::Target}}};
            TutorialUI::Instance->ShowTutorial(step, {}, nullptr);
            Run(0.5f);

            const SceneObject& pointer = *Scene::FindObject("Tutorial")->FindChild("Screen/Pointer");
            const float size = pointer.Get<RectTransform>().WorldRect().Size().y;
            // The picture points down when it is not turned.
            const Vec2 pointing = DirectionOf(pointer.Rotation() - 90);
            EXPECT_NEAR(Distance(-pointing, one.away), 0, 0.01f) << where;
            const Rect goal = target.WorldRect(), screen = Screen::View();
            const Rect words = Scene::FindObject("Speech")->FindChild("Room/Bubble")->Get<RectTransform>().WorldRect();
            // Over its whole swing, there and back.
            for (int frame = 0; frame < 48; ++frame) {
                Run(1 / 60.0f);
                const Vec2 at = pointer.Position();
                const Rect arrow = Rect::Around(at, Vec2(size));
                EXPECT_TRUE(screen.Contains(arrow.min) && screen.Contains(arrow.max)) << where;
                EXPECT_FALSE(arrow.Overlaps(goal)) << where;
                EXPECT_FALSE(arrow.Overlaps(words)) << where;
                for (const RectTransform* other : others)
                    if (!(other->WorldRect().Contains(goal.min) && other->WorldRect().Contains(goal.max))) {
                        EXPECT_FALSE(arrow.Overlaps(other->WorldRect())) << where;
                    }
                // The target lies straight ahead of the tip, and near it.
                const Vec2 across{pointing.y, -pointing.x}, toGoal = goal.Center() - at;
                EXPECT_LT(std::abs(Dot(toGoal, across)), std::abs(Dot(goal.Size(), across)) / 2) << where;
                const float gap = Dot(toGoal, pointing) - std::abs(Dot(goal.Size(), pointing)) / 2 - size / 2;
                EXPECT_GT(gap, 0) << where;
                EXPECT_LT(gap, size) << where;
            }
            holder.Destroy();
            Run(0.1f);
        }
    }
}

} // namespace
