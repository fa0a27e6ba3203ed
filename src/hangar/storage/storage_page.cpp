/*
 * Shows what the player has in store as a scrolling list of four sections: ship parts, drone
 * parts, start items and skip tickets. CreateItem makes one tile for each row of the tables, and
 * enabling the page later has the same tiles read their counts again. A tile passes its presses to
 * the page, which owns the single bubble that explains an item and the pool of tags that mark new
 * ones. Tiles are told apart by type and id, where the id is the row's index in its table.
 */
#include "hangar/storage/storage_page.h"

#include "battle/game_config.h"
#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/tables/endless_data.h"
#include "data/tables/item_tables.h"
#include "engine/widgets/scroll_view.h"
#include "framework/utilities/game_helper.h"
#include "ui/messages/badges.h"
#include "ui/widgets/turn_state_scroll.h"

namespace {

constexpr Vec2 TileSize{232, 280};
constexpr float FrameSide = 212;
// Four tiles of 232 and three gaps of 24 make a row 1000 wide.
constexpr int Columns = 4;
constexpr Vec2 TileGap{24, 22};
constexpr Vec2 TagSize{104, 60};
/// From the tile's middle: on its frame's top right corner.
constexpr Vec2 TagAt{90, 90};
constexpr Vec2 BubbleSize{540, 180};
/// Its top overlaps the bubble's edge by 12.
constexpr Vec2 TailSize{64, 48};
/// World units above the tile's middle.
constexpr float BubbleRise = 1.5f;
/// Between the bubble and the side of the screen.
constexpr float BubbleMargin = 12;
constexpr int PartIconWidth = 160, ItemIconWidth = 160, SkipIconWidth = 140;

GameData& Data() {
    return GameData::Instance();
}

/// A craft's frame shows its rarity; the items are all of the same standing.
SpriteRef FrameFor(AllRewardType type, int id) {
    const auto& frames = DataConfig::Instance().BoundCards;
    int stars = 0;
    // Ships and drones keep their stars under different names, hence the two branches.
    if (type == AllRewardType::ShipPart)
        stars = ShipsUpgradeData::Instance()->Ships.at(id).Star;
    else if (type == AllRewardType::DronePart)
        stars = DronesUpgradeData::Instance()->Drones.at(id).NumberStar;
    else
        return frames[2];
    // Stars count from 1 and frames from 0: one star takes frame 0 and three take frame 2. No
    // stars also gives frame 0, and more stars than there are frames gives the last.
    return frames[std::clamp(stars - 1, 0, int(frames.size()) - 1)];
}

} // namespace

// Builds the tile's parts with nothing in them; SetItem fills them. The tile itself takes the
// pointer while its frame and count plate let it through, so that a press on those reaches
// OnPointerDown.
void StorageItem::OnAttach() {
    Widget::OnAttach();
    BlocksPointer = true;
    SceneObject& tile = Object();
    Image& frame = AddSkin(tile, "Frame", Place::At(Anchor::Top, {FrameSide, FrameSide}), "card_0");
    frame.BlocksPointer = false;
    _frame = frame.Object();
    _icon = AddPicture(*_frame, "Icon", Place::Centered({ItemIconWidth, ItemIconWidth}));
    _imgCategory = AddPicture(*_frame, "Category", Place::At(Anchor::TopLeft, {78, 78}, {2, -2}));
    _txtInfor = AddText(*_frame, "Infor", Place::At(Anchor::BottomRight, {130, 64}, {-16, 12}), {},
                        Theme::Headline(52, Theme::Gold, TextAlign::Right));
    Image& plate = AddSkin(tile, "Count", Place::AlongBottom(56, 0, 18), "pill");
    plate.BlocksPointer = false;
    _txtNumber = AddText(plate.Object(), "Number", Place::Fill({12, 0, 12, 2}), {}, Theme::Headline(40));
}

// Serves both to fill a new tile and to refresh an old one. Counts are read from the player's data
// at each call and not kept, so a tile shows a change after its next call. The id must be a row of
// the type's table and have an entry in the player's counts.
void StorageItem::SetItem(AllRewardType type, int id) {
    Type = type;
    Id = id;
    // The controller may not exist, and then no tile is marked as new.
    if (IngameNotifiController::Instance && IngameNotifiController::Instance->CheckShowNotifi(type, id))
        page.CreateNotifi(Object());

    PlayerInfo& player = Data().PlayerInfo;
    AircraftData& aircraft = Data().CurrentAircraftData;
    switch (type) {
    case AllRewardType::IngameItem:
        SetItem(Theme::Picture(StartItemData::Instance()->Items.at(id).Icon), player.NumberItem().at(id), 0, false,
                ItemIconWidth);
        _imgCategory->Object().SetActive(false);
        break;
    case AllRewardType::SkipEndless:
        // The corner text is used by this type alone, for the ticket's Wave; the other types pass
        // 0 and hide it.
        SetItem(page.EndlessItemIcon, player.PLayerEndlessInfor().SkipItemNumber.at(id),
                EndlessData::Instance()->SkipItems.at(id).Wave, true, SkipIconWidth);
        _imgCategory->Object().SetActive(false);
        break;
    case AllRewardType::ShipPart:
    case AllRewardType::DronePart: {
        const bool isShip = type == AllRewardType::ShipPart;
        // The ship and drone rows are different types, so the generic lambda lets one piece of
        // code read either table.
        const SpritePath icon = WithRoster(isShip, [id](const auto& rows) { return rows.at(id).Icon; });
        SetItem(Theme::Picture(icon), aircraft.GetAircraftInfor(isShip, id)->EvolveItemNum, 0, false, PartIconWidth);
        _imgCategory->Sprite = Theme::Icon(isShip ? "part_ship" : "part_drone");
        _imgCategory->Object().SetActive(true);
        break;
    }
    default:
        // Any other type leaves before the frame is chosen, so the tile keeps the look it had.
        return;
    }
    _frame->Get<Image>().Sprite = FrameFor(type, id);
}

void StorageItem::SetItem(const SpriteRef& icon, int number, int infor, bool isActiveInfor, float sizeWidth) {
    _icon->Sprite = icon;
    // After the sprite is set, since the height follows from that picture's proportions.
    GameHelper::SetSizeFollowWidth(*_icon, sizeWidth);
    _txtNumber->SetText(std::to_string(number));
    _txtInfor->SetText(std::to_string(infor));
    _txtInfor->Object().SetActive(isActiveInfor);
}

// The text for the bubble, empty for a type that has nothing to explain. A ticket with a Wave of
// 10 and a Score of 500 reads "+ 10 回合" with "+500 分" below it.
std::string StorageItem::Description() const {
    switch (Type) {
    case AllRewardType::SkipEndless: {
        const EndlessSkipItem& skip = EndlessData::Instance()->SkipItems.at(Id);
        return fmt::format("+ {0} 回合\n+{1} 分", skip.Wave, skip.Score);
    }
    case AllRewardType::ShipPart:
    case AllRewardType::DronePart: {
        const bool isShip = Type == AllRewardType::ShipPart;
        const std::string name = WithRoster(isShip, [this](const auto& rows) { return rows.at(Id).Name; });
        return fmt::format("用于进化\n{0}", name);
    }
    default:
        return {};
    }
}

void StorageItem::OnPointerDown(const PointerEvent& /*event*/) {
    // An empty description opens no bubble, as with the start items.
    if (const std::string infor = Description(); !infor.empty())
        page.SetItemInfor(Object(), infor, true);
}

// Hides the bubble whatever the type; if the press opened none, nothing changes.
void StorageItem::OnPointerUp(const PointerEvent& /*event*/) {
    page.SetItemInfor(Object(), {}, false);
}

void StoragePage::Build() {
    AllowShowBottomBar = true;
    _btnBack = AddHeader(Object(), "仓库");
    const float top = TopBarHeight + 168;
    AddText(Object(), "Hint", Place::AlongTop(50, top, 40), "按住碎片或跳关券可查看用途", Theme::Hint);
    _scrollRect = AddWidget<ScrollView>(Object(), "List", Place::Fill({24, top + 62, 24, BottomBarHeight + 16}));
    _scrollRect->SetLayout<VerticalLayout>({.spacing = 10, .padding = {.top = 4, .bottom = 24}, .stretch = true});
    _scrollRect->Object().Add<TurnStateScroll>();
    _itemList = _scrollRect->Content().Object();

    // Over the list, which would cut it off at its edge.
    Image& bubble = AddSkin(Object(), "InforPanel", Place::Centered(BubbleSize), "bubble");
    // The bubble lies over the tiles and must not take the pointer from them.
    bubble.BlocksPointer = false;
    _inforPanel = bubble.Object();
    _inforText = AddText(*_inforPanel, "Text", Place::Fill(Padding::All(28)), {}, Theme::Plain(40));
    _inforTail = AddPicture(*_inforPanel, "Tail", Place::At(Anchor::Bottom, TailSize),
                            Theme::Picture("interface/storage/bubble_tail"))
                     .Object()
                     .Get<RectTransform>();
    _inforPanel->SetActive(false);

    // Made before CreateItem, because filling a tile can already ask for a tag.
    _notifiSample = Template::Make("New", [](SceneObject& tag) {
        tag.Add<RectTransform>(Place::Centered(TagSize));
        tag.Add<Image>(Theme::Picture("interface/storage/new_tag")).BlocksPointer = false;
        AddText(tag, "Text", Place::Fill({0, 0, 0, 4}), "新", Theme::Headline(38));
    });
    CreateItem();
    FadeIn();
}

// Adds a heading and, below it, an empty grid, and returns the grid for the tiles. The grid starts
// with no size, and the fitter lets it grow with the rows it gets.
SceneObject& StoragePage::AddSection(const char* name, const char* title) {
    SceneObject& heading = AddRect(*_itemList, fmt::format("{}Heading", name), Place::Centered({0, 84})).Object();
    AddText(heading, "Title", Place::Fill({0, 4, 0, 22}), title, Theme::Headline(44, Theme::Ice));
    AddPicture(heading, "Divider", Place::At(Anchor::Bottom, {800, 20}, {0, 4}), Theme::Skin("divider"));
    auto& grid = AddWidget<GridLayout>(*_itemList, name, Place::Centered({0, 0}),
                                       GridOptions{.cellSize = TileSize, .spacing = TileGap, .columns = Columns});
    grid.Object().Add<ContentFitter>();
    return grid.Object();
}

// Meant to run once, from Build: a second call would add the headings and grids again. A row the
// player has none of still gets its tile, with a count of 0.
void StoragePage::CreateItem() {
    _lsItem.clear();
    const auto add = [this](SceneObject& section, AllRewardType type, int count) {
        for (int id = 0; id < count; ++id) {
            const std::string name = fmt::format("{}{}", EnumName(type), id);
            StorageItem& item = AddWidget<StorageItem>(section, name, Place::Centered(TileSize), *this);
            item.SetItem(type, id);
            _lsItem.emplace_back(item);
        }
    };
    add(AddSection("Ships", "战机碎片"), AllRewardType::ShipPart, int(ShipsUpgradeData::Instance()->Ships.size()));
    add(AddSection("Drones", "僚机碎片"), AllRewardType::DronePart, int(DronesUpgradeData::Instance()->Drones.size()));
    add(AddSection("StartItems", "出击道具"), AllRewardType::IngameItem, int(StartItemData::Instance()->Items.size()));
    add(AddSection("SkipItems", "无尽跳关券"), AllRewardType::SkipEndless,
        int(EndlessData::Instance()->SkipItems.size()));
    // Set once the tiles are there; until then UpdateItem does nothing.
    _isCreatedItem = true;
    _scrollRect->ScrollTo(Anchor::Top);
}

// The order matters. The old tags are hidden first, because UpdateItem puts out new ones for the
// tiles that are still marked. The controller is told last, after the tiles have asked it what to
// mark.
void StoragePage::OnEnable() {
    for (const Handle<SceneObject>& tag : _lsNotifi)
        if (tag)
            tag->SetActive(false);
    _inforPanel->SetActive(false);
    UpdateItem();
    if (IngameNotifiController::Instance)
        IngameNotifiController::Instance->DeactiveNotifiStorage(_isCreatedItem);
}

void StoragePage::UpdateItem() {
    if (!_isCreatedItem)
        return;
    // Each tile is given its own type and id again, which rereads its count, frame and tag.
    for (const Handle<StorageItem>& item : _lsItem)
        item->SetItem(item->Type, item->Id);
}

SceneObject& StoragePage::CreateNotifi(SceneObject& parent) {
    SceneObject& tag = GameConfig::ItemPool(*_notifiSample, _lsNotifi, parent);
    // Place and order are set at each use, as a tag from the pool may have served another tile. As
    // the last sibling it is drawn over the frame.
    tag.SetLocalPosition(TagAt);
    tag.SetAsLastSibling();
    return tag;
}

// Shows the one bubble above the given tile, or hides it, in which case the tile and the text are
// not used.
void StoragePage::SetItemInfor(const SceneObject& item, const std::string& infor, bool isActive) {
    _inforPanel->SetActive(isActive);
    if (!isActive)
        return;
    _inforText->SetText(infor);
    // Straight above the tile, but kept on the screen beside the outer columns.
    const Affine& page = Object().ToWorld();
    // The rise is in world units, so it is added before the point is turned into the page's own
    // units, in which the widths below are measured.
    const Vec2 above = page.InversePoint(item.Position() + Vec2{0, BubbleRise});
    // How far the bubble's middle may go from the page's: on a page 1080 wide, (1080 - 540) / 2 -
    // 12 = 258. On a page too narrow for the bubble and its margins this is 0, which centres it.
    const float room = std::max(0.0f, (RectTrans().Size().x - BubbleSize.x) / 2 - BubbleMargin);
    const Vec2 at{std::clamp(above.x, -room, room), above.y};
    _inforPanel->SetPosition(page.Point(at));
    const float tailRoom = BubbleSize.x / 2 - TailSize.x;
    // The tail makes up for the shift, so that it still points at the tile. With a room of 258, a
    // tile at -384 gets its bubble at -258 and the tail at -126 from the bubble's middle. The
    // limit of 270 - 64 = 206 keeps the tail off the bubble's corners.
    _inforTail->SetAnchoredPosition({std::clamp(above.x - at.x, -tailRoom, tailRoom), 12 - TailSize.y / 2});
}
