/*
 * Checks that the storage page shows a tile for each part, item and skip with the amount held,
 * marks what is new, and explains a tile while it is held down. Tests change the player's data
 * directly or through rewards, open the page and read the tiles by name. What arrives while the
 * page is closed lights the badge on the storage tab; opening the page puts the badge out and tags
 * the tiles for that one visit. Presses go through the input feed, so scrolling and dragging take
 * part as they do under a finger.
 */
#include "data/aircraft/aircraft_tables.h"
#include "data/game_play_state.h"
#include "data/tables/endless_data.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"
#include "hangar/storage/storage_page.h"
#include "support/menus_test.h"
#include "ui/messages/badges.h"

namespace {

class StoragePageTest : public MenusTest {
protected:
    StoragePageTest() {
        OpenMenus([](UIManager& ui) {
            ui.StoragePage = AddPage<StoragePage>(*ui.Pages);
            // The badge is hung on a bare tab made just for it, where Badge() later finds it as
            // NotifiStorage.
            IngameNotifiController::Instance->AddBadge(AddRect(*ui.Bars, "StorageTab").Object(), NotifiKey::Storage);
        });
    }

    // The page is looked up at each call, so the helpers also work after a scene load has built a
    // new one.
    static StoragePage& Page() { return *UIManager::Find<StoragePage>(); }
    // A tile's name is its kind followed by its id, as in ShipPart3. An unknown name throws with
    // that name in the message, rather than leaving a null to be followed.
    static SceneObject& Tile(std::string_view name) {
        const auto& items = Page().Items();
        const auto found = std::ranges::find(
            items, name, [](const Handle<StorageItem>& item) { return std::string_view(item->Object().Name); });
        if (found == items.end())
            throw std::out_of_range(std::string(name));
        return (*found)->Object();
    }
    static std::string Text(const std::string& tile, const char* part) {
        return Tile(tile).FindChild(part)->Get<Label>().Text();
    }
    // A tile that has no New part at all counts as untagged, just like one whose tag is hidden.
    static bool Tagged(const std::string& tile) {
        const SceneObject* tag = Tile(tile).FindChild("New");
        return tag && tag->ActiveSelf();
    }
    static bool Badge() { return UIManager::Instance->Bars->FindChild("StorageTab/NotifiStorage")->ActiveSelf(); }
    static SceneObject& Bubble() { return *Page().Object().FindChild("InforPanel"); }

    void Open() {
        Page().ShowPage();
        Run(0.5f);
    }
    void Close() {
        Page().HideToNextToNewPage();
        Run(0.5f);
    }
    // The tile is scrolled into view and given time to settle before its place on the screen is
    // measured; measured earlier, the press would land where the tile used to be.
    void Press(SceneObject& tile) {
        Page().Object().FindChild("List")->Get<ScrollView>().CenterOn(tile);
        Run(0.1f);
        at = Pointers::ScreenCenter(tile);
        InputFeed::PointerDown(0, at);
        Run(0.1f);
    }
    void Lift() {
        InputFeed::PointerUp(0, at);
        Run(0.1f);
    }

    // The point of the last press, which Press sets. Lift releases there, and the drag test counts
    // its moves from it.
    Vec2 at;
};

TEST_F(StoragePageTest, EveryPartItemAndSkipHasATileWithWhatIsHeld) {
    // The four amounts differ, so a tile that reads its number from the wrong list shows up.
    Aircraft().Ships.at(3).EvolveItemNum = 27;
    Aircraft().Drones.at(5).EvolveItemNum = 4;
    Player().NumberItem().at(3) = 6;
    Player().PLayerEndlessInfor().SkipItemNumber.at(1) = 2;
    Open();

    const auto ships = int(ShipsUpgradeData::Instance()->Ships.size());
    const auto drones = int(DronesUpgradeData::Instance()->Drones.size());
    ASSERT_EQ(std::ssize(Page().Items()), ships + drones + StartItemCount + SkipItemCount);
    EXPECT_EQ(Page().Items().front()->Type, AllRewardType::ShipPart);
    EXPECT_EQ(Page().Items().back()->Type, AllRewardType::SkipEndless);
    // Ids count from 0 and the skips come last, so the final tile has the highest skip id.
    EXPECT_EQ(Page().Items().back()->Id, SkipItemCount - 1);

    // Parts show a category picture, skips show their wave as text, and in-game items show
    // neither.
    const struct {
        std::string tile, number;
        bool category, infor;
    } cases[] = {
        // Ship 3 has never been owned.
        {"ShipPart3", "27", true, false},   {"ShipPart7", "0", true, false},    {"DronePart5", "4", true, false},
        {"IngameItem3", "6", false, false}, {"IngameItem0", "0", false, false}, {"SkipEndless1", "2", false, true},
    };
    // A negative level means that the craft isn't owned; its parts are listed and counted all the
    // same.
    ASSERT_LT(Aircraft().Ships.at(3).Level, 0);
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.tile, "Count/Number"), c.number) << c.tile;
        EXPECT_EQ(Tile(c.tile).FindChild("Frame/Category")->ActiveSelf(), c.category) << c.tile;
        EXPECT_EQ(Tile(c.tile).FindChild("Frame/Infor")->ActiveSelf(), c.infor) << c.tile;
    }
    EXPECT_EQ(Text("SkipEndless1", "Frame/Infor"), std::to_string(EndlessData::Instance()->SkipItems.at(1).Wave));
    EXPECT_EQ(Tile("ShipPart0").FindChild("Frame/Category")->Get<Image>().Sprite, Theme::Icon("part_ship"));
    EXPECT_EQ(Tile("DronePart0").FindChild("Frame/Category")->Get<Image>().Sprite, Theme::Icon("part_drone"));

    // Counts are read again at every opening.
    Close();
    Aircraft().Ships.at(3).EvolveItemNum = 5;
    Open();
    EXPECT_EQ(Text("ShipPart3", "Count/Number"), "5");
}

TEST_F(StoragePageTest, WhatCameWhileClosedIsNewAtTheNextOpeningOnly) {
    Open();
    Close();
    Player().GetAllRewardType(AllRewardType::ShipPart, 2, 10, ChangeCurrencyArea::Endgame);
    // The same item comes twice: the amounts add up to 6, yet it remains one tile with one tag.
    Player().GetAllRewardType(AllRewardType::IngameItem, 1, 3, ChangeCurrencyArea::Shop);
    Player().GetAllRewardType(AllRewardType::IngameItem, 1, 3, ChangeCurrencyArea::Shop);
    Player().GetAllRewardType(AllRewardType::SkipEndless, 0, 1, ChangeCurrencyArea::Endless);
    // Parts of a craft that is not there make nothing new.
    Player().GetAllRewardType(AllRewardType::DronePart, 99, 10, ChangeCurrencyArea::Endgame);
    // The badge has to be read before the page opens, since opening puts it out.
    EXPECT_TRUE(Badge());

    Open();
    EXPECT_FALSE(Badge());
    for (const char* tile : {"ShipPart2", "IngameItem1", "SkipEndless0"}) {
        EXPECT_TRUE(Tagged(tile)) << tile;
        EXPECT_EQ(Tile(tile).FindChild("New")->LocalPosition(), (Vec2{90, 90})) << tile;
    }
    // Neighbours of the new tiles, in the same kinds and in another, must stay untagged.
    for (const char* tile : {"ShipPart0", "ShipPart3", "DronePart0", "IngameItem0", "SkipEndless1"})
        EXPECT_FALSE(Tagged(tile)) << tile;
    EXPECT_EQ(Text("IngameItem1", "Count/Number"), "6");

    Close();
    Open();
    for (const char* tile : {"ShipPart2", "IngameItem1", "SkipEndless0"})
        EXPECT_FALSE(Tagged(tile)) << tile;
}

TEST_F(StoragePageTest, ItemsWonInABattleAreNewWhenTheMenusComeBack) {
    // Marking the same part twice is harmless. The marks wait in GamePlayState until the menus
    // load and take them over.
    GamePlayState::Instance().SetActiveNotifiStore(AllRewardType::DronePart, 1);
    GamePlayState::Instance().SetActiveNotifiStore(AllRewardType::DronePart, 1);
    Scene::Load(SceneName::Menus);
    Run(2);
    EXPECT_TRUE(Badge());
    Open();
    EXPECT_TRUE(Tagged("DronePart1"));
    EXPECT_FALSE(Badge());
}

TEST_F(StoragePageTest, HoldingAPartOrASkipTellsWhatItIsFor) {
    Open();
    const EndlessSkipItem& skip = EndlessData::Instance()->SkipItems.at(2);
    // An empty bubble text stands for a tile that must not open a bubble at all.
    const struct {
        std::string tile, bubble;
    } cases[] = {
        {"ShipPart0", "用于进化\n" + ShipsUpgradeData::Instance()->Ships.at(0).Name},
        {"DronePart3", "用于进化\n" + DronesUpgradeData::Instance()->Drones.at(3).Name},
        {"SkipEndless2", fmt::format("+ {} 回合\n+{} 分", skip.Wave, skip.Score)},
        {"IngameItem2", ""},
    };
    for (const auto& c : cases) {
        SceneObject& tile = Tile(c.tile);
        Press(tile);
        ASSERT_EQ(Bubble().ActiveSelf(), !c.bubble.empty()) << c.tile;
        if (!c.bubble.empty()) {
            EXPECT_EQ(Bubble().FindChild("Text")->Get<Label>().Text(), c.bubble);
            EXPECT_GT(Bubble().Position().y, tile.Position().y);
            // Its tail points at the tile, wherever the bubble itself lies.
            EXPECT_NEAR(Bubble().FindChild("Tail")->Position().x, tile.Position().x, 0.01f) << c.tile;
            // Kept on the screen, also above the outer columns.
            const Rect screen = Page().RectTrans().WorldRect(), bubble = Bubble().Get<RectTransform>().WorldRect();
            EXPECT_GE(bubble.min.x, screen.min.x) << c.tile;
            EXPECT_LE(bubble.max.x, screen.max.x) << c.tile;
        }
        // The pointer is lifted even when no bubble came up, so that the next tile starts from a
        // fresh press.
        Lift();
        EXPECT_FALSE(Bubble().ActiveSelf()) << c.tile;
    }

    // A drag that takes the press over to the list hides it too.
    Press(Tile("ShipPart4"));
    ASSERT_TRUE(Bubble().ActiveSelf());
    // Ten moves carry the pointer from 12 to 120 above the press, each with a step of its own, so
    // the list sees a drag grow rather than one jump.
    for (int i = 1; i <= 10; ++i) {
        InputFeed::PointerMove(0, at + Vec2{0, 12.0f * float(i)});
        Step();
    }
    // This is read while the pointer is still down, so it is the drag and not the release that
    // hides the bubble.
    EXPECT_FALSE(Bubble().ActiveSelf());
    Lift();
}

} // namespace
