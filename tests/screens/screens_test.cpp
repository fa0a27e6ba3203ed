/*
 * Opens the menus with the pages and bars a case needs, acts on them through buttons, page calls
 * and player state, and compares what is shown after a stretch of stepped time. The builder passed
 * to OpenMenus fills the UIManager's page slots, and AddBars adds the bars that several tests look
 * up by path. Checks during an animation depend on how long the test has run, so the Run calls are
 * part of what is tested. The rating tests also fetch their settings from a local server, and
 * carry the player's save across launches.
 */
#include "data/aircraft/aircraft_tables.h"
#include "data/cards/card_data.h"
#include "data/tables/item_tables.h"
#include "engine/animation/skeleton.h"
#include "engine/render/screen.h"
#include "framework/utilities/networks.h"
#include "platform/publisher/tolvik_sdk.h"
#include "screens/bars/bottom_bar.h"
#include "screens/bars/top_bar.h"
#include "screens/home/home_main_panel.h"
#include "screens/home/home_page.h"
#include "screens/settings/rating.h"
#include "screens/start/start_page.h"
#include "support/loopback_server.h"
#include "support/menus_test.h"
#include "ui/currency/effect_currency.h"
#include "ui/tutorial/tutorial_controller.h"

#include <thread>

using testing::ElementsAre;

namespace {

// A plain page that lets the bottom bar show, for tabs whose real pages the test does not need.
struct TabPage : PlainPage {
    TabPage() { AllowShowBottomBar = true; }
};

// The names given here are the first parts of paths the tests look up, such as "TopBar/Fuel" and
// "BottomBar/MissionTab/NotifiMission", so renaming a bar breaks those lookups.
void AddBars(UIManager& ui) {
    AddWidget<EffectCurrency>(ui.Object(), "EffectCurrency", {});
    AddWidget<TopBarController>(*ui.Bars, "TopBar", Place::AlongTop(TopBarHeight));
    ui.BottomControler = AddWidget<BottomOverlayViewer>(*ui.Bars, "BottomBar", Place::AlongBottom(BottomBarHeight));
}

TEST_F(MenusTest, TabsLeaveOnePageShownAndInPlaceHoweverFastTheyAreChosen) {
    // Marked before the menus open, so this tutorial step is already behind the player when the
    // home page comes up.
    TutorialController::Instance().MarkDone(TutorialKey::AutoIngame, false);
    OpenMenus([](UIManager& ui) {
        ui.MissionPage = AddPage<TabPage>(*ui.Pages, "Missions");
        ui.StoragePage = AddPage<TabPage>(*ui.Pages, "Storage");
        // OpenMenus has already put a home page in this slot. It goes at once, before the real one
        // is added, so that no two home pages stand side by side.
        ui.HomePage->Object().DestroyImmediate();
        ui.HomePage = AddPage<HomePage>(*ui.Pages);
        AddBars(ui);
    });
    // Home is the middle tab. Back is no tab at all, but stands in a case's list for a step back
    // to the page before.
    constexpr int Missions = 0, Home = 2, Storage = 4, Back = -1;
    // The page that was left slides out for a second before it is hidden; the home page sends the others back at once.
    const struct {
        // The cases run on from one another: each begins on the page the last one ended on, so
        // their order matters. {Back} leads home from the Missions page that the case before it
        // opened.
        std::vector<int> choices;
        std::string expected, leaving;
    } cases[] = {
        {{Storage}, "Storage", "HomePage"},
        {{Missions, Storage, Missions}, "Missions", "Storage"},
        {{Home}, "HomePage", ""},
        {{Storage, Home}, "HomePage", ""},
        {{Missions}, "Missions", "HomePage"},
        {{Back}, "HomePage", ""},
        {{Missions, Home, Storage}, "Storage", "HomePage"},
    };
    for (const auto& [choices, expected, leaving] : cases) {
        for (const int tab : choices) {
            if (tab == Back)
                UIManagerStatic::PeekCustome()->HideToBackToPrePage();
            else
                Scene::Find<BottomOverlayViewer>()->OnClickButton(tab);
            // Far shorter than the slide of one second, so the next tab is chosen while the pages
            // of the last choice are still moving.
            Run(0.1f);
        }
        // With the 0.1 s after the last choice this makes 0.9 s, just before the slide ends, so
        // the page left must still be shown. The 0.2 s below bring it to 1.1 s, when it must be
        // hidden.
        Run(0.8f);
        for (const PageBase* page : Ui().ListPageBase()) {
            const std::string& name = page->Object().Name;
            EXPECT_EQ(page->IsShown(), name == expected || name == leaving) << name << " on " << expected;
        }
        Run(0.2f);
        EXPECT_EQ(Stack().at(0), expected);
        for (const PageBase* page : Ui().ListPageBase()) {
            EXPECT_EQ(page->IsShown(), page->Object().Name == expected) << page->Object().Name << " on " << expected;
            // Hidden pages are checked too: a slide cut short by the next choice must not leave
            // its page off to the side.
            EXPECT_EQ(page->RectTrans().AnchoredPosition().x, 0);
        }
        EXPECT_FALSE(UIManager::IsLockClick);
    }

    // However wide the screen, the page chosen comes in from 1080 to its side, and the one left goes as far.
    Screen::Resize(720, 960);
    Run(0.1f);
    // The last case ended on Storage, so that is the page which now slides out.
    Scene::Find<BottomOverlayViewer>()->OnClickButton(Missions);
    // Read before any step has run, so this is where the slide starts. Missions is tab 0 and
    // Storage tab 4, so Missions comes in from the left, on the negative side.
    EXPECT_EQ(Ui().MissionPage->RectTrans().AnchoredPosition().x, -1080);
    Run(2);
    EXPECT_EQ(Ui().StoragePage->RectTrans().AnchoredPosition().x, 0);
}

// The play, spin and profile shortcuts hand the screen over; the calendar and the chests open over the home page.
TEST_F(MenusTest, SomeShortcutsLeaveTheHomePageUnderWhatTheyOpen) {
    TutorialController::Instance().MarkDone(TutorialKey::AutoIngame, false);
    OpenMenus([](UIManager& ui) {
        // The names matter: the table below finds each page by its name, and expects that name at
        // the front of the stack.
        ui.SelectLevelPage = AddPage<PlainPage>(*ui.Pages, "SelectLevelPage");
        ui.SpinPage = AddPage<PlainPage>(*ui.Pages, "SpinPage");
        ui.ProfilePage = AddPage<PlainPage>(*ui.Pages, "ProfilePage");
        ui.DailyRewardPage = AddPage<PlainPage>(*ui.Pages, "DailyRewardPage");
        ui.TreasurePage = AddPage<PlainPage>(*ui.Pages, "TreasurePage");
        ui.HomePage->Object().DestroyImmediate();
        ui.HomePage = AddPage<HomePage>(*ui.Pages);
        AddBars(ui);
    });
    for (const auto& [button, page, homeStays] : {std::tuple{"StartGame", "SelectLevelPage", false},
                                                  {"ToSpinPage", "SpinPage", false},
                                                  {"ToProfilePage", "ProfilePage", false},
                                                  {"ToDailyRewardPage", "DailyRewardPage", true},
                                                  {"ToTreasurePage", "TreasurePage", true}}) {
        // Each round starts from the home page again, since the shortcut before may have hidden
        // it.
        Ui().HomePage->ShowPage();
        Run(1);
        Scene::FindObject(button)->Get<ButtonAnimation>().Press();
        Run(1);
        EXPECT_TRUE(Scene::FindObject(page)->ActiveSelf()) << button;
        EXPECT_EQ(Ui().HomePage->IsShown(), homeStays) << button;
        // The opened page comes first in the stack even where the home page stays shown beneath
        // it.
        EXPECT_EQ(Stack().at(0), page) << button;
    }
}

// The card's frame is tinted by its stars; a drone beyond the figures takes the last of them; with no drone, the
// drone's upgrade mark loses its colour.
TEST_F(MenusTest, TheHomePanelShowsTheEquippedCard) {
    Player().SetCard(CardData::Instance()->NewPlayerCard(CardType::Shield, StarType::Epic));
    OpenMenus([](UIManager& ui) {
        ui.HomePage->Object().DestroyImmediate();
        ui.HomePage = AddPage<HomePage>(*ui.Pages);
        AddBars(ui);
    });
    auto& panel = *Scene::Find<HomeMainPanel>();
    const auto& colours = DataConfig::Instance().BoundCardColor;
    // The Epic card takes the third colour. The empty card set below falls back to the first.
    EXPECT_EQ(panel.Object().FindChild("CardSlot")->Get<Image>().Tint, colours.at(2));
    Player().SetCard({});
    panel.LoadIcon();
    EXPECT_EQ(panel.Object().FindChild("CardSlot")->Get<Image>().Tint, colours.at(0));

    Player().SetIndexDrone(1);
    // With one entry left, index 1 lies just past the end, so the panel must fall back on entry 0,
    // the last there is.
    panel.DroneAniData.resize(1);
    panel.LoadIcon();
    EXPECT_EQ(panel.Object().FindChild("DroneSlot/Hover/Figure")->Get<Skeleton>().Data(), panel.DroneAniData.back());
    Image& mark = panel.Object().FindChild("DroneSlot/Upgrade")->Get<Image>();
    // Cleared by hand, so that the grey found below can only come from the LoadIcon that follows
    // the loss of the drone.
    mark.Greyscale = false;
    Player().SetIndexDrone(-1);
    panel.LoadIcon();
    EXPECT_TRUE(mark.Greyscale);
}

TEST_F(MenusTest, EveryTabsBadgeLiesWithinTheScreen) {
    OpenMenus([](UIManager& ui) {
        ui.MissionPage = AddPage<TabPage>(*ui.Pages, "Missions");
        ui.StoragePage = AddPage<TabPage>(*ui.Pages, "Storage");
        AddBars(ui);
    });
    // The bar is called up directly, without choosing a tab, and has a second to settle before the
    // badges are measured.
    PageBase::ShowBottomBar(true);
    Run(1);
    const Rect screen = Ui().Bars->Get<RectTransform>().WorldRect();
    for (const char* badge : {"MissionTab/NotifiMission", "StorageTab/NotifiStorage", "StorageTab/INotify"}) {
        SceneObject& dot = *Ui().Bars->FindChild(std::string("BottomBar/") + badge);
        const Rect rect = dot.Get<RectTransform>().WorldRect();
        EXPECT_GE(rect.min.x, screen.min.x) << badge;
        EXPECT_LE(rect.max.x, screen.max.x) << badge;
    }
}

/// A page under the bars, with a title and a back button, as the spin page and the shop have.
struct TitledPage : PageBase {
    // The header brings the back button and the title's ribbon, which the fuel test measures as
    // "Back" and "Ribbon".
    void Build() override {
        _btnBack = AddHeader(Object(), "幸运转盘");
        FadeIn();
    }
};

/// Where the glyphs of a centred one-line text lie.
Rect Ink(const Label& text) {
    // The layout's size is that of the text itself, while the label's rectangle may be far larger.
    // Only the label's own scale is applied, so this holds as long as no parent is scaled.
    return Rect::Around(text.RectTrans().WorldRect().Center(), text.Layout().Size() * text.Object().Scale());
}

// Fuel that is gained floats clear of the time to the next refill, which is shown while the tank is not full, and
// clear of the header of the page beneath, on the narrowest, usual and widest screens.
// The start page's picker lists every craft on a tile of its own: its icon 80 wide, its level only when it is owned,
// and the frame on the chosen one. Tiles are kept for the next list, and those it does not need hide.
TEST_F(MenusTest, ThePickersTilesShowEachCraftAndFrameTheChosenOne) {
    OpenMenus([](UIManager& ui) { ui.StartPage = AddPage<StartPage>(*ui.Pages); });
    // Ship 1 is bought and chosen while no drone is, so the list of ships has one framed tile and
    // the list of drones has none.
    Aircraft().Buy(true, 1, true);
    Player().SetIndexShip(1);
    Player().SetIndexDrone(-1);
    auto& page = dynamic_cast<StartPage&>(*Ui().StartPage);
    page.ShowPage();
    Run(1);
    page.PickCraft(true);
    // Tiles go by the number in their name, and ships and drones share them, so the same lookup
    // serves both lists.
    const auto tile = [&page](int index) -> SceneObject& {
        return *page.Object().FindChild(fmt::format("Panels/Picker/Panel/Craft/Craft{}", index));
    };
    const auto ships = ShipsUpgradeData::Instance();
    for (int i = 0; i < int(ships->Ships.size()); ++i) {
        // A level below zero marks a ship that is not owned, whose label stays empty. One at level
        // 3 of 12 would read "3/12".
        const int level = Aircraft().Ships.at(std::size_t(i)).Level;
        EXPECT_EQ(tile(i).FindChild("Level")->Get<Label>().Text(),
                  level < 0 ? "" : fmt::format("{}/{}", level, ships->Ships[std::size_t(i)].LevelCount()))
            << i;
        EXPECT_EQ(tile(i).FindChild("Icon")->Get<RectTransform>().Size().x, 80) << i;
        EXPECT_EQ(tile(i).FindChild("Chosen") != nullptr, i == 1) << i;
    }
    // This reference is read again after the drones are listed, so the picker must hide the frame
    // then, not destroy it.
    const SceneObject& frame = *tile(1).FindChild("Chosen");
    EXPECT_TRUE(frame.ActiveSelf());
    EXPECT_EQ(tile(1).Child(0).Name, "Chosen") << "behind the tile's icon";
    EXPECT_EQ(frame.LocalPosition(), Vec2(0, 7));

    page.PickCraft(false);
    const std::size_t drones = DronesUpgradeData::Instance()->Drones.size();
    // With as many drones as ships no tile would be left over, and the check that spare tiles hide
    // would prove nothing.
    ASSERT_LT(drones, ships->Ships.size());
    for (std::size_t i = 0; i < ships->Ships.size(); ++i)
        EXPECT_EQ(tile(int(i)).ActiveSelf(), i < drones) << i;
    EXPECT_FALSE(frame.ActiveSelf()) << "no drone is chosen";
    tile(2).Get<ButtonAnimation>().Press();
    EXPECT_EQ(Player().IndexDrone(), -1) << "a drone that is not owned is not taken";
}

// The chosen start item wears a frame 145 wide, as its second child and at its middle; a second press takes it off.
TEST_F(MenusTest, TheChosenStartItemWearsItsFrameAsItsSecondChild) {
    OpenMenus([](UIManager& ui) { ui.StartPage = AddPage<StartPage>(*ui.Pages); });
    // One of item 1 is put in stock before the page is shown, so that its slot has something to
    // choose.
    Player().AddItem(1, 1);
    Ui().StartPage->ShowPage();
    Run(1);
    SceneObject& slot = *Ui().StartPage->Object().FindChild("Panels/ItemPage/Panel/Item1");
    slot.Get<ButtonAnimation>().Press();
    // Taken after the first press and read again after the second, so the frame must be hidden by
    // that press, not destroyed.
    const SceneObject& frame = slot.Child(1);
    EXPECT_EQ(frame.Name, "Chosen");
    EXPECT_TRUE(frame.ActiveSelf());
    EXPECT_EQ(frame.LocalPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(frame.Get<RectTransform>().Size().x, 145);
    slot.Get<ButtonAnimation>().Press();
    EXPECT_FALSE(frame.ActiveSelf());
}

// Each offer shows its item half as large again as the item's own picture, within its row, by its count.
TEST_F(MenusTest, AnOffersIconIsHalfAsLargeAgainAsItsPictureAndStaysInItsRow) {
    OpenMenus([](UIManager& ui) { ui.StartPage = AddPage<StartPage>(*ui.Pages); });
    auto& page = dynamic_cast<StartPage&>(*Ui().StartPage);
    page.ShowPage();
    Run(1);
    for (int item = 0; item < int(StartItemData::Instance()->Items.size()); ++item) {
        page.LoadBuyItem(item);
        Run(0.1f);
        const auto& offers = StartItemData::Instance()->Items.at(std::size_t(item)).Cost;
        for (std::size_t k = 0; k < offers.size(); ++k) {
            const SceneObject& row = *page.Object().FindChild(fmt::format("Panels/BuyItem/Panel/Offers/Offer{}", k));
            const Image& icon = row.FindChild("Icon")->Get<Image>();
            // A picture 40 high is thus shown 60 high, which is why its fit within the row is
            // checked next.
            EXPECT_EQ(icon.RectTrans().Size(), icon.Sprite->Size() * 1.5f) << item << " " << k;
            const Rect shown = icon.RectTrans().WorldRect(), plate = row.Get<RectTransform>().WorldRect();
            // The slack of 0.01 allows for rounding where the icon is exactly as high as its row.
            EXPECT_GE(shown.min.y, plate.min.y - 0.01f) << item << " " << k;
            EXPECT_LE(shown.max.y, plate.max.y + 0.01f) << item << " " << k;
            const SceneObject& count = *row.FindChild("Icon/Number");
            EXPECT_EQ(count.Get<Label>().Text(), fmt::format("x{}", offers[k].NumberItem));
            const Rect counted = count.Get<RectTransform>().WorldRect();
            EXPECT_TRUE(counted.min.y >= plate.min.y && counted.max.y <= plate.max.y) << "the count stays on its row";
        }
        // Goes back to the items, so that each item's offers are opened from the same place.
        page.ShowItemPage();
    }
}

// The gain's text moves while it is shown, so its box is compared at steps of a thirtieth of a
// second until it hides itself. The header and the refill time are at rest by then and are
// measured once.
TEST_F(MenusTest, FuelGainedFloatsClearOfTheRefillTimeAndThePagesHeader) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        OpenMenus([](UIManager& ui) {
            ui.SpinPage = AddPage<TitledPage>(*ui.Pages, "Spin");
            AddBars(ui);
        });
        Ui().SpinPage->ShowPage();
        // Leaves the tank short, without which the refill time would not be shown and there would
        // be nothing to keep clear of.
        Player().UseFuel(10);
        Run(1);
        SceneObject& fuel = *Ui().Bars->FindChild("TopBar/Fuel");
        const Label& time = fuel.FindChild("Next")->Get<Label>();
        const Label& gain = fuel.FindChild("Gain")->Get<Label>();
        ASSERT_TRUE(time.Object().ActiveInHierarchy());
        const auto boxOf = [](const char* part) { return Scene::FindObject(part)->Get<RectTransform>().WorldRect(); };
        const std::pair<const char*, Rect> others[] = {
            {"the refill time", Ink(time)}, {"the back button", boxOf("Back")}, {"the title", boxOf("Ribbon")}};
        // One amount is below the 10 used and one above it, and they give texts of one and of two
        // digits, which differ in width.
        for (const int amount : {3, 20}) {
            Player().AddFuel(amount);
            Run(0);
            ASSERT_TRUE(gain.Object().ActiveInHierarchy());
            for (float shown = 0; gain.Object().ActiveInHierarchy(); shown += 1 / 30.0f) {
                for (const auto& [other, rect] : others)
                    EXPECT_FALSE(Ink(gain).Overlaps(rect))
                        << width << "x" << height << ": + " << amount << " over " << other << " at " << shown << " s";
                Run(1 / 30.0f);
            }
            // Takes the gain off again, so that the amounts do not add up from one round to the
            // next.
            Player().UseFuel(amount);
        }
    }
}

struct RatingTest : MenusTest {
    void Configure(const std::string& info) {
        const LoopbackServer server;
        // Host and network are set before the menus open, so that a request for the settings made
        // from then on reaches this server.
        Settings::Current().Publisher.ConfigHost = server.Host;
        Networks::SetReachable(true);
        OpenMenus([](UIManager& ui) {
            ui.RatingPopup = AddPage<RatingPopup>(*ui.Popups);
            AddBars(ui);
        });
        // The "ready" entry is added to whatever settings a test gives, so that their arrival can
        // be told: until then it reads as "0".
        server.Answer(R"({"errno": 100, "info": {"ready": "1", )" + info + "}}");
        // The answer comes over a real socket, in real time, so each round sleeps as well as
        // steps. The limit, some 20 seconds of sleep, keeps a lost answer from hanging the test.
        for (int i = 0; i < 20'000 && TolvikSDK::instance->getJsonInfo("ready") == "0"; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }

    /// Clears levels, and gives a letter for each: whether the player was asked.
    std::string Asked(int levels) {
        std::string asked;
        for (; levels > 0; --levels) {
            // A popup still open from the level before would otherwise be counted as a new
            // question.
            Ui().RatingPopup->HidePage();
            RatingController::Instance().ShowRatingPopup();
            Run(0.5f);
            asked += Ui().RatingPopup->IsShown() ? 'Y' : '-';
        }
        return asked;
    }
};

TEST_F(RatingTest, AsksAtItsIntervalWithinTheDaysAllowance) {
    const std::string config = R"("rrr": "1", "rate_level_interval": "2", "everyday_rate_count": "2")";
    Configure(config);
    // With an interval of 2 the question comes at levels 2 and 4. Level 6 would be the next, but
    // the day's two are spent.
    EXPECT_EQ(Asked(6), "-Y-Y--");
    // A minute later it is still the same day, so the count of questions asked must have outlasted
    // the restart.
    QuitAndLaunch(60);
    Configure(config);
    EXPECT_EQ(Asked(2), "--");
    // A whole day on, the allowance is fresh. With an interval of 0 the first level asks at once,
    // and that uses up the single question allowed.
    QuitAndLaunch(86'400);
    Configure(R"("rrr": "1", "rate_level_interval": "3x", "everyday_rate_count": "1")");
    EXPECT_EQ(Asked(2), "Y-") << "an interval that is no integer counts as 0";
}

TEST_F(RatingTest, PaysOnceHoweverOftenTheAnswerComesAndNeverAsksAgain) {
    // No interval is given, and the first level cleared already asks.
    Configure(R"("rrr": "2", "everyday_rate_count": "5")");
    ASSERT_EQ(Asked(1), "Y");
    UIManager::IsLockClick = true;
    UIManager::Find<RatingPopup>()->OnConfirmClick();
    Run(2);
    EXPECT_EQ(Player().Gem(), 0) << "a click while clicks are locked goes nowhere";
    UIManager::IsLockClick = false;
    // The second answer comes after the first has been paid and the popup closed, and must add
    // nothing: 50 gems, not 100.
    for (int answer = 0; answer < 2; ++answer) {
        UIManager::Find<RatingPopup>()->OnConfirmClick();
        Run(2);
    }
    EXPECT_EQ(Player().Gem(), 50);
    EXPECT_TRUE(Shows("50"));
    EXPECT_THAT(Stack(), ElementsAre("HomePage"));
    // Only one of the day's five questions has been used, so it is the answer, not the allowance,
    // that keeps the popup away.
    EXPECT_EQ(Asked(2), "--");
}

} // namespace
