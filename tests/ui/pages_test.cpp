/*
 * Opens the menus as a scene and checks what the player would meet there: the page stack, the
 * loading overlay, messages, badges, flying currency icons, video rewards, scrolling lists and the
 * tutorial. A test builds its scene with OpenMenus, calls pages and controllers directly, and lets
 * time pass with Run before it looks, because most effects need frames to come about. A reload
 * destroys the scene's objects, so pages are fetched through Ui() again afterwards, while the
 * names on the page stack carry over. The tutorial tests share a fixture that taps parts by object
 * name, and the speech test repeats one step on several screen shapes.
 */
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

// Build starts no fade here, unlike PlainPage, so no animation's end can release a click lock. A
// lock taken for such a page would stay.
struct StillPage : PageBase {
    void Build() override {}
};

// Given to OpenMenus as `addPages`, so it runs again at each build of the menus and points
// SelectLevelPage and StartPage at the new scene's objects. The first page fades in, the second
// stands at once.
void AddMapAndStart(UIManager& ui) {
    ui.SelectLevelPage = AddPage<PlainPage>(*ui.Pages, "SelectLevelPage");
    ui.StartPage = AddPage<StillPage>(*ui.Pages, "StartPage");
}

TEST_F(MenusTest, TheStackOutlivesItsSceneAndAPageWithoutAnimationLocksNothing) {
    OpenMenus(AddMapAndStart);
    Ui().SelectLevelPage->ShowPage();
    // No frame has run since ShowPage, so the fade is still under way and this call must change
    // nothing.
    Ui().SelectLevelPage->HideToBackToPrePage();
    EXPECT_TRUE(Ui().SelectLevelPage->IsShown()) << "back is dropped while a page comes in";
    Ui().StartPage->ShowPage();

    // The reload replaces the page objects. The stack holds names rather than objects, so it must
    // read the same afterwards, with the top page first.
    LoadingController::Instance().LoadUIScene();
    Run(2);
    EXPECT_THAT(Stack(), ElementsAre("StartPage", "SelectLevelPage", "HomePage"));
    EXPECT_FALSE(UIManager::IsLockClick);
    // Going back has to find the new scene's map page by the name on the stack, as the page shown
    // before the reload is gone.
    Ui().StartPage->HideToBackToPrePage();
    EXPECT_TRUE(Ui().SelectLevelPage->IsShown());
}

TEST_F(MenusTest, ANewDayIsGreetedAlsoWhenTheFirstMenusAreLeftAtOnce) {
    // The greeting depends on a reward being due today. Checking that first keeps a failure here
    // apart from one in the timing below.
    ASSERT_TRUE(Data().DailyRewardInfor.CheckCurDay());
    // The short settle of 0.2 s leaves the first menus before their greeting has come up, so it
    // falls to the second ones to show it.
    OpenMenus([](UIManager& ui) { ui.DailyRewardPage = AddPage<PlainPage>(*ui.Popups, "DailyRewardPage"); }, 0.2f);
    LoadingController::Instance().LoadUIScene();
    Run(0.6f);
    EXPECT_FALSE(Ui().DailyRewardPage->IsShown());
    // The page is still hidden 0.6 s after the reload was asked for, and has to be up by 2.1 s.
    Run(1.5f);
    EXPECT_TRUE(Ui().DailyRewardPage->IsShown());
}

TEST_F(MenusTest, PagesAreRemovedFromTheTopOrFromAnywhere) {
    using enum RemovePageNameFromStack;
    OpenMenus(AddMapAndStart);
    // From the top, the stack is now map, start, map, home. The map page stands on it twice, since
    // showing a page again adds another entry.
    for (const auto& page : {Ui().SelectLevelPage, Ui().StartPage, Ui().SelectLevelPage})
        page->ShowPage();
    // The start page is second from the top, so this call refuses and returns false. RemovePage
    // below takes it out from the middle, and the two map entries then lie next to each other
    // without being merged.
    EXPECT_FALSE(UIManagerStatic::RemovePageFromStack(StartPage));
    UIManagerStatic::RemovePage(StartPage);
    EXPECT_THAT(Stack(), ElementsAre("SelectLevelPage", "SelectLevelPage", "HomePage"));
    // Clears both map entries but keeps home, which is why the first pop still returns a page.
    UIManagerStatic::ClearFromTopToHome();
    EXPECT_EQ(UIManagerStatic::PopCustome(), Ui().HomePage.Get());

    // The stack is empty from here on: a pop gives null and a removal gives false, and neither may
    // fail.
    EXPECT_EQ(UIManagerStatic::PopCustome(), nullptr);
    EXPECT_FALSE(UIManagerStatic::RemovePageFromStack(StartPage));
}

TEST_F(MenusTest, TheOverlayLoadsOnceAndLeavesWhileTimeIsHeld) {
    int built = 0;
    OpenMenus([&](UIManager&) { ++built; });
    LoadingController::Instance().LoadUIScene();
    // Asked for while the first load is still under way, so it must be dropped. The count is 1
    // from OpenMenus and 1 from the first request; a third build would make it 3.
    LoadingController::Instance().LoadUIScene();
    Run(0.7f);
    // Holds the game while the overlay is still up. An overlay that counted scaled time would stay
    // there for good, and IsLoading with it.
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
    // The highest alpha that the ground reaches. Without the check on it at the end, an overlay
    // that stayed transparent would pass the loop just as well.
    float covered = 0;
    // Steps of 0.02 s are about a frame each, so an emblem that flashes up briefly at either end
    // of the fade is caught too.
    for (float time = 0; time < 2.5f; time += 0.02f) {
        Run(0.02f);
        covered = std::max(covered, ground.Alpha);
        // At half alpha or less the page behind can be seen, and the emblem must then be at
        // exactly 0, not merely faint.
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
    // Both requests come before a frame has run. A callback adds 1 if the page is shown when it
    // runs, so a total of 0 would mean that nothing happened behind the cover, and 2 that the
    // second request was carried out as well.
    for (int request = 0; request < 2; ++request)
        page.Loading({&page, [&] { calls += page.IsShown(); }});
    Run(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(page.IsShown() || UIManager::IsLockClick);
}

TEST_F(MenusTest, MessagesWaitTheirTurnAndKeepTheirForm) {
    OpenMenus();
    // All four messages are queued before the first frame. The last one, passed with false, takes
    // the place of the first, which doesn't return; the second and third wait and follow in their
    // order.
    PopupAnnounce& popup = *Ui().Announce;
    popup.StartAnnounce({.Description = "一"}, true);
    popup.StartAnnounce("钻石不足", TypeReward::Gem, true);
    popup.StartAnnounce({.Main = "三", .Sprite = Theme::Icon("gem"), .Infor = "第10波", .BackBtnDes = "收下"}, true);
    popup.StartAnnounce({.Description = "插队", .Sprite = Theme::Icon("gem"), .Number = 5, .Infor = "第20波"}, false);
    // A message that waited comes back without the text under its picture and with the usual caption.
    for (const std::vector<const char*>& expected : {std::vector{"x5", "第20波"}, {"资金不足"}, {"三", "确定"}}) {
        Run(0.5f);
        // Shows compares a label's whole text, so "x5" has to be a label of its own and not part
        // of a longer line.
        for (const char* text : expected)
            EXPECT_TRUE(Shows(text)) << text;
        for (const char* text : {"一", "第10波", "收下"})
            EXPECT_FALSE(Shows(text)) << text;
        // Closing one message brings up the next that waits, which the following pass looks at
        // after its half second.
        popup.HideToBackToPrePage();
    }
    // Three messages came and went through the popup, and none of them may leave an entry on the
    // page stack.
    EXPECT_THAT(Stack(), ElementsAre("HomePage"));
}

TEST_F(MenusTest, ItemsGainedOutsideTheMenusAreMarkedOnReturn) {
    // Sent before any menus exist, so there is no badge to switch on yet. The mark has to be
    // remembered and applied when AddBadge runs.
    DataSignals::NotifyStorage(AllRewardType::IngameItem, 2);
    Handle<SceneObject> badge;
    OpenMenus([&](UIManager& ui) {
        IngameNotifiController::Instance->AddBadge(*ui.Bars, NotifiKey::Storage);
        badge = ui.Bars->FindChild("NotifiStorage");
    });
    EXPECT_TRUE(badge->ActiveSelf());
    // Hides the badge on the button but leaves the item itself marked, as the last check shows.
    IngameNotifiController::Instance->DeactiveNotifiStorage(false);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_TRUE(IngameNotifiController::Instance->CheckShowNotifi(AllRewardType::IngameItem, 2));
}

TEST_F(MenusTest, MoreCoinsFlyAsMoreIconsByTheShopsRows) {
    OpenMenus([](UIManager& ui) { AddWidget<EffectCurrency>(ui.Object(), "EffectCurrency", {}); });
    EffectCurrency& effects = *EffectCurrency::Instance;
    const std::vector<ShopCoinInfor> rows = ShopCoinData::Instance()->Coins;
    // Stops the test here if the shop has another number of rows, since rows[4] is read below.
    ASSERT_EQ(rows.size(), 5);
    // A row's value belongs to its own band: exactly rows[0].Value coins give 3 icons, and one
    // coin more gives 10. Amounts far beyond the last row still get an answer, 30.
    for (const auto& [coins, icons] : {std::pair{rows[0].Value, 3}, {rows[0].Value + 1, 10}, {rows[4].Value * 9, 30}})
        EXPECT_EQ(effects.IconCount(coins, TypeReward::Coin), icons) << coins;
    // A band whose count is 0 takes the last.
    effects._numberUse[1] = 0;
    EXPECT_EQ(effects.IconCount(rows[0].Value + 1, TypeReward::Coin), 100);
    // The first band keeps its count of 3, so the fallback touches just the band that was set to
    // 0.
    EXPECT_EQ(effects.IconCount(rows[0].Value, TypeReward::Coin), 3);
}

TEST_F(MenusTest, IconsThatBurstFromNearAnEdgeStayOnTheScreen) {
    // The menus are opened anew for each size, after the resize, so that the counters and the
    // effect are laid out for that screen.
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
            // A share of 0 gives view.min + 0.4 and a share of 1 gives view.max - 0.4, because the
            // size is cut by 0.8 before it is scaled. The four starts are thus the middle of the
            // left and right sides, the bottom left and the top right.
            const Vec2 start = view.min + inside + share * (view.Size() - 2 * inside);
            EffectCurrency::Instance->IconFlow(start, 100000, TypeReward::Coin);
            // The furthest that any icon reaches past an edge, over all frames. Icons inside give
            // negative numbers, which leave this at 0, so a burst that stays on the screen ends at
            // exactly 0.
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
            // Gives this burst's icons time to finish, so that they aren't measured along with
            // those of the next start.
            Run(2);
        }
    }
}

TEST_F(MenusTest, AVideosRewardIsGrantedOrLeftForItsHost) {
    OpenMenus();
    // The unclaimed pass has to come first: it expects 0 gems, and the claimed pass leaves 7 with
    // the player.
    for (const bool claim : {false, true}) {
        ButtonAnimation& watch = AddTapArea(*Ui().Pages, "Watch");
        // Equal bounds make the amount certain, whatever the draw.
        const std::vector<GetRewardByAds::RewardInfor> gems{
            {.Type = AllRewardType::Gem, .MinNumber = 7, .MaxNumber = 7}};
        auto& widget = watch.Object().Add<GetRewardByAds>(watch, gems, claim);
        watch.Press();
        Run(5);
        // The reward ends up in one place: in Result for the host to hand out, or with the player
        // and Result empty. Both at once would pay it twice.
        EXPECT_EQ(widget.Result.has_value(), !claim);
        EXPECT_EQ(Player().Gem(), claim ? 7 : 0);
    }
}

TEST_F(MenusTest, AListScrollsOnlyWhenItOverflows) {
    OpenMenus();
    // Two rows of 100 and a spacing of 10 need 210. At 210 they just fit and the list must stay
    // still; at 209 they overflow by 1 and it must scroll.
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

    // Waits before pressing, so that the step has come in and takes the tap. The part is looked up
    // after the wait and must exist by then, with a ButtonAnimation on it.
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
    // Another step may take over from the one on show, where the same step asked for again was
    // refused above.
    EXPECT_TRUE(Tutorial().ShowTutorial(TutorialKey::ShowBomb));
    EXPECT_EQ(Time::Scale(), 0);
    // One tap must release the hold, though two steps were started. If each had held the game for
    // itself, the scale would stay at 0.
    Tap("Screen");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Tutorial().CheckHasKey(TutorialKey::ShowBomb));
    // The step that was pushed aside doesn't count as done; just the one that was tapped through
    // does.
    EXPECT_FALSE(Tutorial().CheckHasKey(TutorialKey::UpPower));
}

TEST_F(TutorialTest, AStepWaitsForItsTurnAndItsControlAndPassesOnOneClick) {
    OpenMenus();
    Tutorial().MarkDone(TutorialKey::EndTutorialLvl, false);
    // Refused because its control, "ToShip", isn't on the page yet. The same call succeeds once
    // the control has been added.
    EXPECT_FALSE(Tutorial().ShowTutorial(TutorialKey::ToHangar));
    AddTapArea(*Ui().Pages, "ToTreasurePage");
    // The opposite case: the control is there, but the step's turn hasn't come, as it waits for
    // UpgradeShip to be done.
    EXPECT_FALSE(Tutorial().ShowTutorial(TutorialKey::ToLootBox));

    int clicks = 0, ends = 0;
    ButtonAnimation& control = AddTapArea(*Ui().Pages, "ToShip");
    control.OnClick.Add(&control, [&] { ++clicks; });
    EXPECT_TRUE(Tutorial().ShowTutorial(TutorialKey::ToHangar, [&] { ++ends; }));
    // A tap beside the control must not pass a step that asks for the control itself.
    Tap("Screen");
    EXPECT_TRUE(Tutorial().IsShowingTutorial());
    // The spotlight hands its tap on to the control, which is the first click, and this ends the
    // step. The direct press after it is the second click and must not end the step again, so
    // `ends` stays at 1.
    Tap("Spotlight");
    control.Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, TheOldTutorialCountsForTheFirstNineSteps) {
    Saved::WriteInt("TutorialKey", 1);
    // Called for its effect alone: creating the controller takes over the old record. The relaunch
    // then proves that the result was saved and not just held in memory.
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
    // World y grows upwards, so the spotlight's lower edge must lie below the caption's middle by
    // over a quarter of its height. For a caption 0.4 high centred at -1, the edge has to be below
    // -1.1.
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
    // The step is over after two taps, so the loop has seen all of its texts.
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

// Shapes of 9:16, 3:7 and 3:4: the taller one leaves more room between chest and button, the wider
// one less height for its width.
INSTANTIATE_TEST_SUITE_P(Screens, SpeechTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1260}, std::pair{720, 960}));

// The arrow rests a unit from the point, along its resting turn, or from the bottom left turned round; it swings along
// that line on real time, also while a step holds the game.
TEST_F(TutorialTest, ThePointerRestsByItsPointAndSwingsOnRealTime) {
    OpenMenus();
    // For the second case, DirectionOf(30 - 90) is (0.5, -0.866), and (2, 4) less that is (1.5,
    // 4.866). TopRight keeps the resting angle, while BottomLeft adds 180, so 30 becomes 210.
    const struct {
        float angle;
        PointerPos corner;
        Vec2 point, root;
        float rotation;
    } cases[] = {
        {30, PointerPos::BottomLeft, {2, 4}, {2, 2.134f}, 210},
        {30, PointerPos::TopRight, {2, 4}, {1.5f, 4.866f}, 30},
        {-30, PointerPos::TopRight, {0, 0}, {-0.5f, 0.866f}, -30},
        {0, PointerPos::BottomLeft, {0, -2}, {0, -2.5f}, 180},
    };
    Time::SetScale(0);
    for (const auto& one : cases) {
        const std::string where =
            fmt::format("{} {} at {}, {}", one.angle, EnumName(one.corner), one.point.x, one.point.y);
        SceneObject& object = SceneObject::Create("Pointer");
        object.SetLocalRotation(one.angle);
        auto& pointer = object.Add<TutorialPointer>();
        pointer.SetRootPos(one.corner, one.point);
        EXPECT_NEAR(Distance(pointer.RootPos(), one.root), 0, 1e-3f) << where;
        // Turns are compared modulo 360, so that 330 and -30 count as the same.
        EXPECT_NEAR(std::remainder(object.Rotation() - one.rotation, 360.0f), 0, 1e-3f) << where;

        // Towards the point from above it.
        const Vec2 along = DirectionOf(std::abs(one.angle) - 90);
        // Start values at the wrong ends, so that the first sample replaces them. A pointer that
        // stood still would leave both at 0 and fail the two checks after the loop.
        float least = 1, most = -1;
        for (int frame = 0; frame < 60; ++frame) {
            Run(1 / 60.0f);
            const Vec2 from = object.Position() - one.root;
            // The offset from the resting point is split in two: the part across the line must
            // stay 0, and the part along it gives the ends of the swing.
            EXPECT_NEAR(Dot(from, {along.y, -along.x}), 0, 1e-3f) << where;
            least = std::min(least, Dot(from, along));
            most = std::max(most, Dot(from, along));
        }
        EXPECT_NEAR(least, -pointer._distance, 0.01f) << where;
        EXPECT_NEAR(most, pointer._distance, 0.01f) << where;
        object.Destroy();
    }
    Time::SetScale(1);

    // A step's arrow is placed by the middle of its target, whatever its size.
    const RectTransform& target =
        AddTapArea(*Ui().Pages, "Target", Place::At(Anchor::TopRight, {140, 140}, {-30, -400})).RectTrans();
    const TutorialInfor step{
        .Key = TutorialKey::ToHangar,
        .DescriptInfor = {{.Description = "看这里", .Target = "Target", .HighlightType = HighlightType::Target}}};
    // Handed straight to the interface, past the controller, so neither a turn nor an earlier step
    // matters here.
    TutorialUI::Instance->ShowTutorial(step, {}, nullptr);
    Run(0.5f);
    const auto& pointer = Scene::FindObject("Tutorial")->FindChild("Screen/Pointer")->Get<TutorialPointer>();
    const float angle = pointer.Object().Rotation();
    EXPECT_NEAR(Distance(pointer.RootPos(), target.WorldRect().Center() - DirectionOf(std::abs(angle) - 90)), 0, 1e-3f);
}

} // namespace
