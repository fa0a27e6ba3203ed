/*
 * Offers ships, avatars or cards in one popup and carries the choice back to the profile. Opening
 * hides the cells of an earlier filling, picks the grid that scrolls, then fills cells by index
 * and makes new ones only when there are too few. Ships and avatars share the same cells, so each
 * filling has to set whatever the other may have changed. Clicks on ships and avatars pass through
 * their cell to the popup, which stores the choice and refreshes the panels that show it; cards
 * handle their own click.
 */
#include "hangar/profile/profile_change_popup.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/quests/quest_controller.h"
#include "engine/widgets/scroll_view.h"
#include "framework/utilities/game_helper.h"
#include "hangar/profile/profile_cards.h"
#include "hangar/profile/profile_page.h"
#include "hangar/profile/profile_panels.h"
#include "ui/pages/ui_manager.h"

namespace {

// A card to choose is laid out as the slots are, with as much room under its picture for the effect.
constexpr Vec2 ItemSize{230, 230}, ChoiceSize{260, 400};

// An avatar without a progress entry counts as 0 reached. With 5 needed, 4 keeps it locked and 5
// opens it. The avatar must be in the table, or `at` throws.
bool Unlocked(int avatar) {
    const std::vector<AvatarProgress>& progress = QuestController::Instance().AllAvatarProgress;
    const int reached = HasIndex(progress, avatar) ? progress[avatar].Number : 0;
    return reached >= AvatarData::Instance()->AvatarInfor.at(avatar).NumberNeeded;
}

} // namespace

// Has to run before the first opening, since the cells are added to the grids made here. It leaves
// the popup hidden.
void ProfileChangePopup::Build(ProfilePage& owner) {
    page = owner;
    // Tall enough for three rows of avatars or ships; the cards scroll.
    const Dialog dialog = AddDialog(Object(), "", {960, 1060});
    _txtTitle = dialog.title;
    // Wider than most, for the longest of its three titles, and still clear of the close button.
    _txtTitle->Object().Parent()->Get<RectTransform>().SetWidth(720);
    _btnBack = dialog.AddClose();
    _btnBack->OnClick.Add(this, &ProfileChangePopup::Hide);
    dialog.shade.OnClick.Add(this, &ProfileChangePopup::Hide);

    _itemList = AddWidget<ScrollView>(dialog.panel, "ItemList", Place::Fill({40, 170, 40, 50}));
    _shipAndAvatar = _itemList->Content();
    _shipAndAvatar->Object().Name = "ShipAndAvatar";
    _shipAndAvatar->Object().Add<GridLayout>(
        GridOptions{.cellSize = ItemSize, .spacing = {36, 36}, .padding = {.top = 10, .bottom = 20}, .columns = 3});
    _shipAndAvatar->Object().Add<ContentFitter>(Axes::Vertical);
    // A second content next to the scroll view's own; SettingPopup hands the view one of the two.
    // Its height starts at 0 and is left to the fitter, which follows the rows.
    _cards = AddRect(_itemList->Object(), "Cards", Place::AlongTop(0));
    _cards->Object().Add<GridLayout>(
        GridOptions{.cellSize = ChoiceSize, .spacing = {30, 30}, .padding = {.top = 10, .bottom = 20}, .columns = 3});
    _cards->Object().Add<ContentFitter>(Axes::Vertical);

    _dontHaveCard = AddText(dialog.panel, "DontHaveCard", Place::Centered({760, 200}), "你还没有装置\n打开宝箱即可获得",
                            Theme::Plain(44, Theme::Mist));

    _descriptFrame =
        AddSkin(dialog.panel, "DescriptFrame", Place::Centered({420, 170}).WithPivot(Anchor::Bottom), "bubble")
            .Object();
    // The bubble lies over the cells, so it must not catch the pointer that is pressing one of
    // them.
    _descriptFrame->Get<Image>().BlocksPointer = false;
    _descriptText = AddText(*_descriptFrame, "Text", Place::Fill(Padding::All(26)), "", Theme::Plain(34));
    _descriptFrame->SetActive(false);
    Object().SetActive(false);
}

void ProfileChangePopup::Hide() {
    // The popup can close while a locked avatar is still pressed; without this the bubble would be
    // there again at the next opening.
    _descriptFrame->SetActive(false);
    Object().SetActive(false);
}

// Being a template defined here, it can be called with new cell types only from this file. It has
// to run before the cells are filled, because Item and Card switch on just those they hand out:
// with 12 cells made and 3 ships to show, the other 9 stay hidden.
template <class T>
void ProfileChangePopup::SettingPopup(const std::vector<Handle<T>>& items, bool isActiveCard, bool isActiveItem,
                                      RectTransform& content) {
    for (const Handle<T>& item : items)
        item->Object().SetActive(false);
    Object().SetActive(true);
    // Moved to the last place among its siblings, so that it lies over them.
    Object().SetSiblingIndex(int(Object().Parent()->Children().size()) - 1);
    _shipAndAvatar->Object().SetActive(isActiveItem);
    _cards->Object().SetActive(isActiveCard);
    _itemList->SetContent(content);
    _itemList->ScrollTo(Anchor::Top);
}

void ProfileChangePopup::OpenChangeItem(ProfileChangeType type) {
    CurType = type;
    SettingPopup(_lsItem, false, true, *_shipAndAvatar);
    _dontHaveCard->Object().SetActive(false);
    if (type == ProfileChangeType::Avatar)
        ShowAvatars();
    else
        ShowShips();
}

void ProfileChangePopup::ShowShips() {
    _txtTitle->SetText("选择你最喜欢的飞机");
    const auto ships = ShipsUpgradeData::Instance();
    const AircraftData& owned = GameData::Instance().CurrentAircraftData;
    // `ship` is the index in the data and `cell` the place in the grid, so a skipped ship leaves
    // no gap: levels 0, -1 and 2 fill cells 0 and 1 with the ids 0 and 2. The loop ends with the
    // shorter of the two lists, as both are read at the same index.
    for (int ship = 0, cell = 0; ship < int(owned.Ships.size()) && ship < int(ships->Ships.size()); ++ship) {
        const ShipDataInfor& saved = owned.Ships[ship];
        if (saved.Level < 0)
            continue;
        ProfileChangeItem& item = Item(cell++);
        item._id = ship;
        // A rank without a picture of its own shows the ship's first.
        const std::vector<SpritePath>& icons = ships->Ships[ship].Icons;
        // Ranks count from 1 and pictures from 0, so rank 3 takes the picture at index 2.
        const int rank = saved.Rank - 1;
        const bool ranked = HasIndex(icons, rank) && !icons[rank].empty();
        item._icon->Sprite = Theme::Picture(ranked ? icons[rank] : ships->Ships[ship].Icon);
        // The cell may have shown a locked avatar before, so place, tint, greyscale and lock are
        // all set back. The place has an empty size, which is why the width follows it.
        item._icon->RectTrans().SetPlace(Place::Centered({}));
        GameHelper::SetSizeFollowWidth(*item._icon, 150);
        item._icon->Tint = White;
        item._icon->Greyscale = false;
        const bool chosen = ship == GameData::Instance().PlayerInfo.PlayerProfile().FavoriteShipID;
        item._frame->Sprite = chosen ? SelectedFrame : NormalFrame;
        item._lock->Object().SetActive(false);
        item.IsLock = false;
    }
}

void ProfileChangePopup::ShowAvatars() {
    _txtTitle->SetText("选择你的头像");
    const auto avatars = AvatarData::Instance();
    const int current = GameData::Instance().PlayerInfo.PlayerProfile().AvatarID;
    // Locked avatars are shown too, so here the cell's index and the avatar's id are the same.
    for (int avatar = 0; avatar < int(avatars->AvatarInfor.size()); ++avatar) {
        ProfileChangeItem& item = Item(avatar);
        item._id = avatar;
        item._icon->Sprite = Theme::Picture(avatars->AvatarInfor[avatar].AvatarIcon);
        item._icon->RectTrans().SetPlace(Place::Fill(Padding::All(14)));
        // Choose and OnPointerDown go by this flag; the tint, the grey and the lock picture only
        // show it.
        item.IsLock = !Unlocked(avatar);
        item._icon->Tint = item.IsLock ? Color{0.5f, 0.5f, 0.5f, 1} : White;
        item._icon->Greyscale = item.IsLock;
        item._lock->Object().SetActive(item.IsLock);
        item._frame->Sprite = avatar == current ? SelectedFrame : NormalFrame;
    }
}

void ProfileChangePopup::OpenChangeCard() {
    _txtTitle->SetText("选择你最喜欢的装置");
    SettingPopup(_lsCard, true, false, *_cards);
    // Has to come before AllCards is read, and the popup's choices keep their positions in that
    // list.
    page->GetAllCard();
    const std::vector<PlayerCard*>& cards = page->AllCards();
    _dontHaveCard->Object().SetActive(cards.empty());
    for (int position = 0; position < int(cards.size()); ++position)
        Card(position).SetCard(*cards[position], position);
}

// Makes cells up to `index` and returns that one switched on. With two cells made, asking for
// index 3 builds 2 and 3. What the cell shows is left from its last use until the caller fills it.
ProfileChangeItem& ProfileChangePopup::Item(int index) {
    while (int(_lsItem.size()) <= index) {
        auto& item = AddWidget<ProfileChangeItem>(_shipAndAvatar->Object(), fmt::format("Item{}", _lsItem.size()),
                                                  Place::Centered(ItemSize));
        item.Build(*this);
        _lsItem.emplace_back(item);
    }
    _lsItem[index]->Object().SetActive(true);
    return *_lsItem[index];
}

ProfileCardForChoose& ProfileChangePopup::Card(int index) {
    while (int(_lsCard.size()) <= index) {
        auto& card = AddWidget<ProfileCardForChoose>(_cards->Object(), fmt::format("Choice{}", _lsCard.size()),
                                                     Place::Centered(ChoiceSize));
        // The page is read only at a click, so it can be set after the widget has been made.
        card.page = page;
        _lsCard.emplace_back(card);
    }
    _lsCard[index]->Object().SetActive(true);
    return *_lsCard[index];
}

void ProfileChangePopup::Choose(ProfileChangeItem& item) {
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    if (CurType == ProfileChangeType::Avatar) {
        // A locked avatar leaves the popup open and the profile as it was. Ships need no such
        // test, as ShowShips clears the flag.
        if (item.IsLock)
            return;
        player.ChangeAvatar(item._id);
        Hide();
        // The shortcut shows the avatar as well, but is refreshed only if it is found.
        if (auto* home = UIManager::Find<ProfileShortcut>())
            home->SetAvatar();
        page->PlayerPanel().SetAvatar();
    } else {
        player.ChangeFavoriteShip(item._id);
        page->AircraftPanel().UpdateShipInfor();
        Hide();
    }
}

// To hide the bubble, `id` is not read and `target` may be null. To show it, `id` must be an
// avatar's, since the text comes from the avatar table.
void ProfileChangePopup::SetDescript(int id, bool isActive, const SceneObject* target) {
    _descriptFrame->SetActive(isActive);
    if (!isActive || !target)
        return;
    _descriptText->SetText(AvatarData::Instance()->AvatarInfor.at(id).Description);
    // It stands on its foot, a world unit above the cell's middle.
    _descriptFrame->SetPosition(target->Position() + Vec2{0, 1});
    _descriptFrame->SetSiblingIndex(int(_descriptFrame->Parent()->Children().size()) - 1);
}

void ProfileChangeItem::Build(ProfileChangePopup& owner) {
    popup = owner;
    SceneObject& cell = Object();
    _btnChoose = cell.Add<ButtonAnimation>();
    _frame = cell.Add<Image>(owner.NormalFrame);
    _icon = AddPicture(cell, "Icon", Place::Fill(Padding::All(14)));
    _icon->PreserveAspect = true;
    _lock = AddPicture(cell, "Lock", Place::At(Anchor::BottomRight, {84, 84}, {-8, 8}), Theme::Icon("lock"));
    _btnChoose->OnClick.Add(this, &ProfileChangeItem::OnChoose);
}

void ProfileChangeItem::OnChoose() {
    // Comes before the lock test, so the bubble goes away even while clicks are locked.
    popup->SetDescript(_id, false, nullptr);
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    popup->Choose(*this);
}

void ProfileChangeItem::OnPointerDown(const PointerEvent&) {
    // The type is tested as well as the flag, because the bubble's text exists for avatars only.
    if (IsLock && popup->CurType == ProfileChangeType::Avatar)
        popup->SetDescript(_id, true, &Object());
}

void ProfileChangeItem::OnPointerUp(const PointerEvent&) {
    popup->SetDescript(_id, false, nullptr);
}
