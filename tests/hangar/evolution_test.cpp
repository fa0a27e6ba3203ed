/*
 * Tests how the hangar evolves a ship: which benefit icon appears, how parts and gems are checked
 * and paid, how the popup plays the change, and how a tile announces the parts of a level.
 * EvolutionTest builds an equipment page with the popup inside it, and OpenAtCap writes level,
 * parts and gems into the player's data before it opens the popup through the page. The tests then
 * press through the info panel, let time pass with Run and compare the ship's data with what the
 * popup shows. Reset has to follow each building of the menus, because page and popup are plain
 * pointers into them.
 */
#include "data/levels/level_data.h"
#include "engine/animation/skeleton.h"
#include "hangar/equipment/equipment_page.h"
#include "hangar/evolution/aircraft_evolve_popup.h"
#include "hangar/evolution/aircraft_part_show.h"
#include "support/menus_test.h"
#include "ui/messages/popup_announce.h"

namespace {

using enum EvolveInforType;

TEST(EvolveBenefits, TheThirdIconTakesTheExtraBenefitOrHidesWithOnlyTheCapAndTheStar) {
    struct Case {
        EvolveInforType own;
        std::vector<AircraftEvolveInfor> list;
        std::optional<EvolveInforType> shown;
    };
    // An own type of cap or star stays as it is in these rows. Another own type gives way to the
    // first entry that is neither of the two: UpDam with {UpStar, UpSuperDur, UpMaxLvl} passes
    // over UpStar and yields UpSuperDur. Without such an entry, or with an empty list, the result
    // is nullopt.
    const Case cases[] = {
        {UpMaxLvl, {{UpMaxLvl}, {UpStar}}, UpMaxLvl},
        {UpStar, {{UpMaxLvl}, {UpStar}}, UpStar},
        {ChangeBullet, {{UpMaxLvl}, {UpStar}}, std::nullopt},
        {ChangeBullet, {{UpMaxLvl}, {UpStar}, {ChangeSuper}}, ChangeSuper},
        {UpDam, {{UpStar}, {UpSuperDur}, {UpMaxLvl}}, UpSuperDur},
        {UpStar, {{UpMaxLvl}, {UpStar}, {ChangeBullet}}, UpStar},
        {UpSpeed, {{UpSpeed}, {UpDam}, {UpMaxLvl}, {UpStar}}, UpSpeed},
        {ChangeBullet, {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AircraftEvolveInforUI::ActiveType(c.own, c.list), c.shown) << int(c.own) << " of " << c.list.size();
}

// A benefit that is neither the cap nor the star shows its picture 180 wide.
TEST_F(MenusTest, ABenefitsPictureIs180Wide) {
    OpenMenus();
    auto& icon = AddWidget<AircraftEvolveInforUI>(*Ui().Pages, "Benefit", Place::Centered({250, 230}), ChangeBullet);
    AircraftEvolveData row;
    // The icon was created as ChangeBullet, which this list lacks, so UpDam below proves that
    // CheckActive replaced the type.
    row.EvolveInfor = {{UpMaxLvl}, {UpStar}, {UpDam}};
    icon.CheckActive(row, 1, 60);
    EXPECT_EQ(icon.Type(), UpDam);
    EXPECT_FLOAT_EQ(icon.Object().FindChild("Icon")->Get<RectTransform>().Size().x, 180);
}

class EvolutionTest : public MenusTest {
protected:
    void SetUp() override {
        OpenMenus([](UIManager& ui) {
            auto& page = AddPage<EquipmentPage>(*ui.Pages);
            ui.EquipmentPage = page;
            // The popup takes the page as an argument, so the page comes first. Reset finds the
            // popup by this child name.
            page.SetEvolution(AddWidget<AircraftEvolvePopup>(page.Object(), "EvolvePopup", Place::Fill(), page));
        });
        Reset();
    }

    void Reset() {
        page = dynamic_cast<EquipmentPage*>(Ui().EquipmentPage.Get());
        popup = page->Object().FindChild("EvolvePopup")->Find<AircraftEvolvePopup>();
    }

    /// The first ship at the cap of its first rank, with these parts, in the open popup.
    void OpenAtCap(int parts, int gems = 1000) {
        ShipDataInfor& ship = Aircraft().Ships.at(0);
        // The rank is left alone, so Row() is the matching row only while the ship is at rank 1:
        // ranks count from 1, rows from 0.
        ship.Level = Row().MaxLvl;
        ship.EvolveItemNum = parts;
        Player().SetGem(gems);
        page->ButtonChangeTab(EquipmentType::Ship);
        page->ShowPage();
        Run(1);
        page->OpenEvolution();
        Run(0.2);
        // A fatal assertion in a helper ends only the helper, so the calling test still runs on
        // after a failure here.
        ASSERT_TRUE(popup->IsOpen());
    }

    static AircraftEvolveData Row(int rank = 0) {
        return ShipsUpgradeData::Instance()->Ships.at(0).EvolveDatas.at(rank);
    }
    static const ShipDataInfor& Ship() { return Aircraft().Ships.at(0); }
    AircraftEvolveInforPanel& Infor() const { return popup->EvolveInforPanel(); }
    bool BackShown() const { return page->Object().FindChild("Back")->ActiveSelf(); }

    EquipmentPage* page = nullptr;
    AircraftEvolvePopup* popup = nullptr;
};

TEST_F(EvolutionTest, PartsHeldOverPartsNeededRunPastAFullBarAndOnlyEnoughOfThemLetThePress) {
    const int needed = Row().ItemNum;
    struct Case {
        int held;
        bool pressable;
    };
    // With a need of 10, the rows would hold 5, 9, 10 and 14 parts, and the last share would be
    // 1.4.
    for (const Case c :
         {Case{needed / 2, false}, Case{needed - 1, false}, Case{needed, true}, Case{needed + 4, true}}) {
        OpenAtCap(c.held);
        EXPECT_EQ(Infor().ProgressText(), fmt::format("{}/{}", c.held, needed));
        EXPECT_FLOAT_EQ(Infor().ProgressShare(), float(c.held) / float(needed)) << "not clamped";
        EXPECT_EQ(Infor().EvolveButton().Interactable(), c.pressable) << c.held;
        popup->Close();
    }

    // A press that comes through all the same is refused.
    OpenAtCap(needed - 1);
    // This calls the handler directly and so bypasses the disabled button. The handler must do its
    // own check of the parts.
    Infor().OnEvolveClick();
    EXPECT_EQ(Ship().Rank, 1);
    EXPECT_EQ(Ship().EvolveItemNum, needed - 1);
    EXPECT_EQ(Player().Gem(), 1000);
}

TEST_F(EvolutionTest, TooFewGemsSayGemsAreShortAndSpendNothing) {
    // The parts suffice and the gems are one short, so the gems alone can cause the refusal.
    OpenAtCap(Row().ItemNum, Row().GemNum - 1);
    Infor().OnEvolveClick();
    Run(0.5);
    EXPECT_TRUE(Shows("资金不足"));
    EXPECT_EQ(Ship().Rank, 1);
    EXPECT_EQ(Ship().EvolveItemNum, Row().ItemNum);
    EXPECT_FALSE(popup->IsBusy());
}

TEST_F(EvolutionTest, TheRankRisesWithThePaymentAndASecondPressWhileItPlaysIsRefused) {
    // Three parts more than needed tell a subtraction, which leaves 3, from a reset to 0.
    const int held = Row().ItemNum + 3;
    OpenAtCap(held);
    Infor().OnEvolveClick();
    EXPECT_EQ(Ship().Rank, 2) << "with the payment, not at the end of the animation";
    EXPECT_EQ(Ship().EvolveItemNum, 3);
    EXPECT_EQ(Player().Gem(), 1000 - Row().GemNum);
    EXPECT_TRUE(popup->IsBusy());
    EXPECT_FALSE(BackShown());

    // It starts from the rank that was left, and the new rank's parts lock into place once.
    std::vector<std::string> completed;
    Skeleton& figure = popup->EvolvingPanel().Figure();
    // The listener is added before the first Run, so it hears the animations that end during the
    // runs below.
    figure.OnComplete.Add(&figure, [&completed](const std::string& name, int) { completed.push_back(name); });
    Run(0.5);
    // Skins count from 0 and ranks from 1. The data already says rank 2, while the figure still
    // wears the skin of rank 1.
    EXPECT_EQ(popup->EvolvingPanel().Figure().Skin(), "Skin_Lv0");
    Infor().OnEvolveClick();
    page->HideToBackToPrePage();
    EXPECT_TRUE(popup->IsOpen()) << "back waits";
    EXPECT_EQ(Ship().Rank, 2);
    EXPECT_EQ(Ship().EvolveItemNum, 3);
    EXPECT_EQ(Player().Gem(), 1000 - Row().GemNum);

    Run(6);
    EXPECT_FALSE(popup->IsBusy());
    EXPECT_EQ(popup->EvolvingPanel().Figure().Skin(), "Skin_Lv1");
    EXPECT_EQ(popup->EvolvingPanel().Figure().Current(), "Idle_1") << "the evolve animation hands back";
    EXPECT_EQ(std::ranges::count(completed, "Up_Lv1"), 1);
    // Together with the count above, this rules out that any other Up_Lv animation completed.
    EXPECT_EQ(std::ranges::count_if(completed, [](const std::string& name) { return name.starts_with("Up_Lv"); }), 1);
    EXPECT_EQ(Infor().ProgressText(), fmt::format("3/{}", Row().ItemNum)) << "against the old rank's need";

    popup->EvolvingPanel().OnCompletedClick();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(BackShown());
    // A cast to a reference throws on a wrong type, so the test fails here instead of reading
    // through a null pointer.
    const auto& shown = dynamic_cast<const AircraftDataShow&>(*page->MainItemSelect());
    EXPECT_EQ(shown.Rank, 2);
    // The ship's level is still the old cap, which is below the cap of the new rank.
    EXPECT_FALSE(shown.CheckCanEvolve()) << "the new cap lies ahead";
}

TEST_F(EvolutionTest, LeavingOrQuittingInTheMiddleLosesNothing) {
    OpenAtCap(Row().ItemNum);
    Infor().OnEvolveClick();
    Run(1.5);
    ASSERT_TRUE(popup->IsBusy());

    // The page is left by another way than back: the popup puts itself right.
    page->HidePage();
    Run(0.5);
    EXPECT_FALSE(popup->IsBusy());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(BackShown());
    EXPECT_EQ(Ship().Rank, 2);

    // The relaunch comes after the evolution was cut short, so the values below can only hold if
    // the payment and the new rank were saved without the animation's end.
    KillAndLaunch();
    OpenMenus([](UIManager& ui) {
        auto& page = AddPage<EquipmentPage>(*ui.Pages);
        ui.EquipmentPage = page;
        page.SetEvolution(AddWidget<AircraftEvolvePopup>(page.Object(), "EvolvePopup", Place::Fill(), page));
    });
    // The lambda's page is a local that hides the member, so the members still point at the
    // earlier menus until this call.
    Reset();
    EXPECT_EQ(Ship().Rank, 2);
    EXPECT_EQ(Ship().EvolveItemNum, 0);
    EXPECT_EQ(Player().Gem(), 1000 - Row().GemNum);
}

TEST_F(EvolutionTest, APartTileShowsItsLevelsPartsMarksThemDoneOnceClearedAndTellsWhatTheyAreFor) {
    std::vector<std::pair<bool, std::string>> bubble;
    const auto record = [&bubble](const SceneObject&, bool shown, std::string text) {
        bubble.emplace_back(shown, std::move(text));
    };
    auto& ship = AddWidget<AircraftPartShow>(page->Object(), "ShipParts", Place::Centered({230, 116}),
                                             AircraftPartShow::Aircraft::Ship, record);
    auto& drone = AddWidget<AircraftPartShow>(page->Object(), "DroneParts", Place::Centered({230, 116}),
                                              AircraftPartShow::Aircraft::Drone, record);
    LevelData level;
    // Only the ship's parts are set. The drone tile gets no amount and has to hide itself.
    level.EvolveShipNum = 4;
    level.EvolveShipId = 1;
    Player().SetCurrentLevel(6);
    struct Case {
        int select;
        bool done;
    };
    // The player is at level 6, so level 6 is still open, while level 5 lies behind and counts as
    // cleared.
    for (const Case c : {Case{6, false}, Case{5, true}}) {
        ship.ShowPart(level, c.select);
        drone.ShowPart(level, c.select);
        EXPECT_TRUE(ship.Object().ActiveSelf());
        EXPECT_EQ(ship.Done(), c.done) << c.select;
        EXPECT_EQ(ship.Object().FindChild("txtCurrent")->Get<Label>().Text(), "4");
        EXPECT_FALSE(drone.Object().ActiveSelf()) << "the level gives no drone parts";
    }
    // EvolveShipId serves as an index into Ships, so id 1 names the second ship.
    EXPECT_EQ(ship.Description(), "用来进化的碎片\n" + ShipsUpgradeData::Instance()->Ships.at(1).Name);

    PressHandler& press = ship;
    press.OnPointerDown({});
    press.OnPointerUp({});
    // Both tiles share the recorder, but only the ship's is pressed: one entry to show, one to
    // hide. The size is asserted first because the lines below index into the vector.
    ASSERT_EQ(bubble.size(), 2u);
    EXPECT_EQ(bubble[0], std::pair(true, ship.Description()));
    EXPECT_EQ(bubble[1], std::pair(false, std::string())) << "released, it always hides";
}

} // namespace
