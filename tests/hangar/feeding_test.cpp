/*
 * Tests feeding cards to another card, first as plain arithmetic and then through the hangar's
 * card panel. Predict and Feed run on a small made-up table, so their results can be worked out by
 * hand. FeedingTest opens the equipment page, and Enter picks the card to be fed and sets panel,
 * which is null until then. After that, Choose puts cards into the slots or takes them back, and
 * Upgrade pays and starts the show. The tests check that the data is settled at the press, while
 * the animation and the click lock follow later.
 */
#include "data/cards/card_data.h"
#include "engine/storage/preferences.h"
#include "hangar/equipment/equipment_page.h"
#include "hangar/equipment/item_show.h"
#include "hangar/feeding/card_feeding.h"
#include "hangar/feeding/card_page_upper.h"
#include "hangar/feeding/card_upgrade_panel.h"
#include "support/menus_test.h"

namespace {

/// Ten levels that each need 100 to reach, but 300 to reach level 3.
CardUpgrade Table() {
    CardUpgrade table;
    table.Levels.assign(CardLevelCount, {.ExpNeeded = 100, .ExpGet = 100, .GoldCost = 50});
    // A row holds the need for reaching its own level, so this one is used up on the way from
    // level 2 to 3.
    table.Levels[3].ExpNeeded = 300;
    return table;
}

TEST(CardFeeding, ThePreviewSumsTheSharesOfTheLevelsThatTheExperienceReaches) {
    struct Case {
        int level, exp, more;
        // The sum is in percent and passes 100 when a level is gained, since each level reached
        // adds its full share.
        float sum;
        int reached;
        const char* text;
    };
    // From level 1, 250 experience fills level 2 with 100 and leaves 150 of the 300 for level 3:
    // 100 + 50 = 150 percent, level 2 reached. From level 2, 40 + 210 is 250 of 300, or 83.33
    // percent. Level 9 is the top and adds no share, so 5000 at level 8 stops at 100 percent. The
    // text has an arrow only if there is experience to add, even when it gains nothing.
    const Case cases[] = {
        {0, 50, 80, 130, 1, "50%<color=yellow> -> 130%</color>"},
        {0, 50, 0, 50, 0, "50%"},
        {1, 0, 250, 150, 2, "0%<color=yellow> -> 150%</color>"},
        {2, 40, 210, 83.33f, 2, "13%<color=yellow> -> 83%</color>"},
        {8, 99, 5000, 100, 9, "99%<color=yellow> -> 100%</color>"},
        {9, 700, 500, 0, 9, "0%<color=yellow> -> 0%</color>"},
    };
    const CardUpgrade table = Table();
    for (const Case& c : cases) {
        const CardFeeding::Preview preview = CardFeeding::Predict(table, c.level, c.exp, c.more);
        EXPECT_NEAR(preview.sum, c.sum, 0.01f) << c.level << " " << c.exp << " " << c.more;
        EXPECT_EQ(preview.level, c.reached) << c.level << " " << c.exp << " " << c.more;
        EXPECT_EQ(CardFeeding::ExpText(preview, c.more), c.text);
    }
}

TEST(CardFeeding, LevelsTakeTheirNeedAndTheRestStaysAlsoAtTheTop) {
    struct Case {
        int level, exp, more;
        int wantedLevel, wantedExp, rises;
    };
    // From level 7, 250 pays 100 for level 8 and 100 for level 9, which gives two rises and leaves
    // 50. At the top nothing is taken any more: 10 + 500 stays as 510, although the preview counts
    // it as 0 percent.
    const Case cases[] = {
        {0, 50, 40, 0, 90, 0}, {0, 50, 80, 1, 30, 1},   {2, 0, 350, 3, 50, 1},
        {7, 0, 250, 9, 50, 2}, {9, 10, 500, 9, 510, 0},
    };
    for (const Case& c : cases) {
        const CardFeeding::Result result = CardFeeding::Feed(Table(), c.level, c.exp, c.more);
        EXPECT_EQ(result.level, c.wantedLevel) << c.level;
        EXPECT_EQ(result.currentExp, c.wantedExp) << c.level;
        EXPECT_EQ(result.rises, c.rises) << c.level;
    }
}

class FeedingTest : public MenusTest {
protected:
    void SetUp() override {
        UseDataFolder();
        OpenMenus([](UIManager& ui) { ui.EquipmentPage = AddPage<EquipmentPage>(*ui.Pages); });
        page = dynamic_cast<EquipmentPage*>(Ui().EquipmentPage.Get());
    }

    /// Opens the card tab on the inventory's card `order` and enters its upgrade.
    void Enter(int order) {
        page->ButtonChangeTab(EquipmentType::Card);
        page->ShowPage();
        Run(1);
        Choose(order);
        // Before this press a tap on a cell selects the card to be fed. After it, the same tap
        // adds or removes an ingredient.
        page->Object().FindChild("Info/RightPanel/CardUpgrade")->Get<ButtonAnimation>().Press();
        panel = &page->Object().FindChild("Info/CardUpgrade/UpgradePanel")->Get<CardUpgradePanel>();
    }
    void Choose(int order) const {
        for (const Handle<ItemShow>& cell : page->Grid().Cells())
            if (cell->Data() && cell->Data()->OrderInList() == order)
                return cell->Button().Press();
        FAIL() << "no cell for " << order;
    }
    void Upgrade() const { panel->Object().FindChild("Upgrade")->Get<ButtonAnimation>().Press(); }

    EquipmentPage* page = nullptr;
    CardUpgradePanel* panel = nullptr;
};

TEST_F(FeedingTest, AFeedingIsPaidAndSavedAtOnceAndAQuitDuringItsShowLosesNothing) {
    const auto cards = CardData::Instance();
    const int missiles = cards->CardIndex(CardType::Missiles, StarType::Common);
    const int power = cards->CardIndex(CardType::CombatPower, StarType::Common);
    const int life = cards->CardIndex(CardType::Life, StarType::Rare);
    // The card being fed sits between the cards that it eats, so that its place moves.
    Data().Inventory.Cards = {PlayerCard{power, 0, 0, {40, 0, 0}}, PlayerCard{missiles, 0, 0, {1, 2, 3}},
                              PlayerCard{life, 0, 0, {5, 0, 0}}, PlayerCard{power, 0, 0, {41, 0, 0}}};
    Player().SetGold(1000);
    Enter(1);
    ASSERT_EQ(panel->MainCard()->Name, CardType::Missiles);
    Choose(0);
    Choose(2);
    const int cost = panel->CostToUpgrade();
    EXPECT_EQ(cost, cards->GetIngredient(power, 0)->GoldCost + cards->GetIngredient(life, 0)->GoldCost);
    Choose(2);
    EXPECT_LT(panel->CostToUpgrade(), cost) << "a second tap takes a card back";
    Choose(2);
    // The life card was chosen last and sits in Slot1, so emptying this slot must also deselect
    // the grid item with order 2.
    panel->Object().FindChild("Slots/Slot1/Card")->Get<ItemShow>().Button().Press();
    EXPECT_LT(panel->CostToUpgrade(), cost) << "and so does a tap on its slot";
    EXPECT_FALSE(std::ranges::find(page->Items(), 2, &IItemShowable::OrderInList)->get()->IsSelected);
    Choose(2);

    Upgrade();
    EXPECT_TRUE(panel->Animating());
    EXPECT_EQ(Player().Gold(), 1000 - cost);
    ASSERT_EQ(Data().Inventory.Cards.size(), 2u);
    EXPECT_EQ(panel->MainCard()->Order, 0) << "the card moved up past the one before it";
    // This is a copy, because the relaunch below replaces the inventory that it is compared with.
    const PlayerCard fed = Data().Inventory.Cards[0];
    EXPECT_EQ(fed.Index, missiles);
    // Either a level or some experience is enough. A feeding that exactly fills a level would
    // leave CurrentExp at 0, but level 1 still gives 1000 here.
    EXPECT_GT(fed.Level * 1000 + fed.CurrentExp, 0);
    EXPECT_EQ(Data().Inventory.Cards[1].Index, power);

    // A second press while the cards fly neither pays nor eats the other card, and back waits.
    Upgrade();
    page->HideToBackToPrePage();
    EXPECT_EQ(Player().Gold(), 1000 - cost);
    EXPECT_EQ(Data().Inventory.Cards.size(), 2u);
    EXPECT_EQ(*EquipmentPage::TypeShop, TypeCardPage::Upgrade);

    Run(0.5f);
    // This makes sure that the quit falls into the middle of the show.
    ASSERT_TRUE(panel->Animating());
    KillAndLaunch();
    // The menus are not opened again, so from here on only the player's data may be read, not page
    // or panel.
    EXPECT_EQ(Player().Gold(), 1000 - cost);
    ASSERT_EQ(Data().Inventory.Cards.size(), 2u);
    EXPECT_EQ(Data().Inventory.Cards[0].Index, missiles);
    EXPECT_EQ(Data().Inventory.Cards[0].Level, fed.Level);
    EXPECT_EQ(Data().Inventory.Cards[0].CurrentExp, fed.CurrentExp);
}

TEST_F(FeedingTest, TheShowEndsUnlockedWithTheSlotsEmptyAndTheEquippedCardStaysEquipped) {
    const auto cards = CardData::Instance();
    const int shield = cards->CardIndex(CardType::Shield, StarType::Common);
    const int legend = cards->CardIndex(CardType::CombatPower, StarType::Legend);
    // The equipped card is kept apart from Inventory.Cards, so eating both cards there leaves the
    // list empty and the fed card in place.
    Player().SetCard({shield, 0, 0, {1, 2, 0}});
    Data().Inventory.Cards = {PlayerCard{legend, 0, 0, {1, 0, 0}}, PlayerCard{legend, 0, 0, {1, 0, 0}}};
    Player().SetGold(100000);
    Enter(-1);
    Choose(0);
    Choose(1);
    Upgrade();
    // Card and level are read before any time passes, so they come from the press and not from the
    // show.
    EXPECT_EQ(Player().Card().Index, shield);
    EXPECT_EQ(Player().Card().Level, CardFeeding::TopLevel);
    EXPECT_TRUE(Data().Inventory.Cards.empty());
    Run(8);
    EXPECT_FALSE(panel->Animating());
    // The lock is shared by the whole UI. If it stayed set after the show, clicks would remain
    // blocked.
    EXPECT_FALSE(*UIManager::IsLockClick);
    EXPECT_TRUE(panel->Ingredients().empty());
    EXPECT_EQ(panel->MainCard()->Order, -1);
    const auto& button = panel->Object().FindChild("Upgrade")->Get<ButtonAnimation>();
    EXPECT_FALSE(button.Interactable()) << "nothing is left to gain";
    EXPECT_EQ(button.Object().FindChild("Text")->Get<Label>().Text(), "最大");
}

// While a card is fed, the ship and drone tabs are grey and their words a faint white; back gives them their colours.
TEST_F(FeedingTest, TheTabsThatWaitForTheFeedingAreGreyWithFaintWords) {
    const int power = CardData::Instance()->CardIndex(CardType::CombatPower, StarType::Common);
    Data().Inventory.Cards = {PlayerCard{power, 0, 0, {1, 0, 0}}};
    // Entering the upgrade is enough to grey the tabs, no ingredient has to be chosen. As no show
    // is running, back works at once below.
    Enter(0);
    const auto tab = [this](const char* name) -> SceneObject& { return *page->Object().FindChild(name); };
    for (const char* name : {"Tabs/ShipTab", "Tabs/DroneTab"}) {
        EXPECT_EQ(tab(name).Get<Image>().Tint, (Color{0.5f, 0.5f, 0.5f, 1})) << name;
        // The alpha is 70 of 255, written out as a float because the colours are compared exactly.
        EXPECT_EQ(tab(name).FindChild("Text")->Get<Label>().Tint, (Color{1, 1, 1, 0.27450982f})) << name;
    }
    page->HideToBackToPrePage();
    for (const char* name : {"Tabs/ShipTab", "Tabs/DroneTab"}) {
        EXPECT_EQ(tab(name).Get<Image>().Tint, White) << name;
        EXPECT_EQ(tab(name).FindChild("Text")->Get<Label>().Tint, DataConfig::Instance().DeselectedTxtColor) << name;
    }
}

TEST_F(FeedingTest, APanelPutAwayDuringTheShowGivesTheClicksBack) {
    const auto cards = CardData::Instance();
    const int power = cards->CardIndex(CardType::CombatPower, StarType::Common);
    Data().Inventory.Cards = {PlayerCard{power, 0, 0, {40, 0, 0}}, PlayerCard{power, 0, 0, {41, 0, 0}}};
    Player().SetGold(1000);
    Enter(0);
    Choose(1);
    Upgrade();
    Run(0.3f);
    ASSERT_TRUE(*UIManager::IsLockClick);
    // No Run follows, so switching the panel off must itself end the show and release the lock.
    // The eaten card stays eaten, which leaves one.
    panel->Object().SetActive(false);
    EXPECT_FALSE(panel->Animating());
    EXPECT_FALSE(*UIManager::IsLockClick);
    EXPECT_EQ(Data().Inventory.Cards.size(), 1u);
}

TEST_F(FeedingTest, ShortOfGoldNothingIsEaten) {
    const auto cards = CardData::Instance();
    const int power = cards->CardIndex(CardType::CombatPower, StarType::Common);
    Data().Inventory.Cards = {PlayerCard{power, 0, 0, {40, 0, 0}}, PlayerCard{power, 0, 0, {41, 0, 0}}};
    Player().SetGold(0);
    Enter(0);
    Choose(1);
    Upgrade();
    // Time passes before the checks, so a show that started late or a delayed change to the cards
    // would be noticed.
    Run(0.5f);
    EXPECT_FALSE(panel->Animating());
    EXPECT_EQ(Data().Inventory.Cards.size(), 2u);
    EXPECT_EQ(Data().Inventory.Cards[0].CurrentExp, 0);
    EXPECT_TRUE(Shows("资金不足"));
}

} // namespace
