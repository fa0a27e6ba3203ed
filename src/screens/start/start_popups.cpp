/*
 * Builds and fills the start page's side panels: the offers of one start item, the picker of ship
 * or drone, and the warning about combat power. Each panel makes its widgets in OnAttach and keeps
 * handles to the ones that change; LoadDataBuy, FillDataShip or SetData writes into them later, so
 * attaching has to come first. A purchase or a pick is recorded through PlayerInfo, then the
 * page's ShowItemPage brings the main panel back. The warning changes no data itself and hands
 * both of its choices to the page.
 */
#include "screens/start/start_popups.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/tables/item_tables.h"
#include "engine/core/format.h"
#include "engine/widgets/layout.h"
#include "framework/utilities/game_helper.h"
#include "hangar/equipment/craft_tiles.h"
#include "player/cards/bomb.h"
#include "screens/start/start_page.h"
#include "ui/messages/popup_announce.h"

namespace {

/// With the missile card, the bomb's texts speak of missiles.
std::string Worded(std::string text, int item) {
    // Both conditions are needed: other items keep their text even while the missile card is
    // equipped.
    if (item != BombItem || !GameData::Instance().CheckCardType(CardType::Missiles))
        return text;
    // The search is case-sensitive, so the capitalised and the lower-case word are separate pairs.
    // Each inner loop ends because no replacement contains the word it replaces. "Bomb x2, a bomb"
    // becomes "Missile x2, a missile".
    for (const auto& [bomb, missile] : {std::pair{"Bomb", "Missile"}, {"bomb", "missile"}, {"炸弹", "导弹"}})
        for (std::size_t at; (at = text.find(bomb)) != text.npos;)
            text.replace(at, std::strlen(bomb), missile);
    return text;
}

/// Tall enough for an offer's icon at half as large again as its own size.
constexpr float OfferHeight = 196;

/// At its own size, times `scale`.
void ScaledNativeSize(Image& image, float scale) {
    // Going back to the native size first keeps the scale from piling up when the same image is
    // filled again: a 100 wide sprite at 1.4 is 140 wide each time, not 196 at the second call.
    image.SetNativeSize();
    image.RectTrans().SetSize(image.RectTrans().Size() * scale);
}

// Returns the label of the number alone, empty until SetData writes it; the caption stays as given
// here. `x` shifts the well sideways from the middle of the panel's top edge, so -190 and 190
// stand side by side.
Label& AddPower(SceneObject& panel, float x, const char* caption, Color color) {
    SceneObject& well = AddSkin(panel, "Power", Place::At(Anchor::Top, {350, 190}, {x, -140}), "well").Object();
    AddText(well, "Caption", Place::AlongTop(60, 18), caption, Theme::Plain(38, Theme::Mist));
    return AddText(well, "Value", Place::AlongBottom(100, 14), "", Theme::Headline(76, color));
}

} // namespace

// The caller gets the dialog back in order to fill its panel, and can keep the title's label when
// the title depends on data that comes later.
Dialog StartPagePanel::AddOwnDialog(std::string title, Vec2 size) {
    const Dialog dialog = AddDialog(Object(), std::move(title), size);
    dialog.AddClose().OnClick.Add(page.Get(), &PageBase::HideToBackToPrePage);
    dialog.shade.OnClick.Add(page.Get(), &PageBase::HideToBackToPrePage);
    return dialog;
}

void PopupBuyItem::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddOwnDialog("", {940, 1180});
    MainName = dialog.title;
    AddPicture(dialog.panel, "Rays", Place::At(Anchor::Top, {340, 340}, {0, -70}), Theme::Skin("rays"));
    Main = AddPicture(dialog.panel, "Picture", Place::At(Anchor::Top, {180, 180}, {0, -150}));
    Description = AddText(dialog.panel, "Description", Place::AlongTop(70, 380, 60));
    // Holds nothing but offer rows, since LoadDataBuy deletes all of its children before each
    // filling.
    BuyItems = AddWidget<VerticalLayout>(dialog.panel, "Offers", Place::Fill({64, 470, 64, 60}),
                                         LineOptions{.spacing = 18, .stretch = true})
                   .Object();
}

void PopupBuyItem::LoadDataBuy(int index) {
    // `at` throws for an index outside the table. The item is a copy local to this call, so
    // whatever a row needs at a later click has to be copied out of it.
    const StartItemInfo item = StartItemData::Instance()->Items.at(index);
    // The same test as in Worded, made once here and handed to each row along with the name.
    const bool isMissile = index == BombItem && GameData::Instance().CheckCardType(CardType::Missiles);
    const std::string name = Worded(item.Name, index);
    MainName->SetText(name);
    Main->Sprite = StartItemIcon(index);
    ScaledNativeSize(*Main, 1.4f);
    Description->SetText(item.Description);
    // The old rows have to go before the loop, because each new row is named after the current
    // child count: from an empty list come Offer0, Offer1 and so on.
    GameHelper::DeleteImmediateAllChilds(*BuyItems);
    for (const ItemPackInfo& offer : item.Cost)
        AddWidget<BuyItemStartGameUI>(*BuyItems, Format("Offer{0}", BuyItems->ChildCount()),
                                      Place::Centered({0, OfferHeight}))
            .SetData(
                Main->Sprite, offer, index, name, [this] { page->ShowItemPage(); }, isMissile);
}

void PopupBuyItem::OnBtnExitClick() {
    page->ShowItemPage();
}

void BuyItemStartGameUI::OnAttach() {
    Widget::OnAttach();
    SceneObject& row = Object();
    row.Add<Image>(Theme::Skin("plate"));
    Icon = AddPicture(row, "Icon", Place::At(Anchor::Left, {116, 116}, {24, 0}));
    // By the top corner, which the badge's pointed top leaves empty: its level mark stands at the bottom.
    NumberPlus =
        AddText(Icon->Object(), "Number", Place::At(Anchor::TopRight, {100, 50}, {60, -24}), "", Theme::Headline(42));
    Description =
        AddText(row, "Description", Place::Fill({250, 40, 300, 90}), "", Theme::Headline(48, White, TextAlign::Left));
    SubDescription = AddText(row, "SubDescription", Place::Fill({250, 106, 300, 40}), "",
                             Theme::Plain(34, Theme::Green, TextAlign::Left));
    ButtonBuy =
        AddButton(row, "Buy", Place::At(Anchor::Right, {270, 110}, {-24, 0}), "", "button_green", Theme::Icon("coin"));
    // The button's own caption label, which was made with an empty text, serves as the price.
    Cost = ButtonBuy->Object().FindInChildren<Label>();
}

void BuyItemStartGameUI::SetData(const SpriteRef& icon, const ItemPackInfo& info, int indexItem,
                                 const std::string& /*itemName*/, std::function<void()> backToMain, bool isMissile) {
    Icon->Sprite = icon;
    // The native size replaces the 116 by 116 given in OnAttach, so the sprite decides how large
    // the icon is. OfferHeight leaves room for this factor of 1.5.
    ScaledNativeSize(*Icon, 1.5f);
    const auto worded = [isMissile, indexItem](const std::string& text) {
        return isMissile ? Worded(text, indexItem) : text;
    };
    Description->SetText(worded(info.Description));
    SubDescription->SetText(worded(info.SubDescription));
    NumberPlus->SetText(Format("x{0}", info.NumberItem));
    Cost->SetText(std::to_string(info.Cost));
    // Without this, a second SetData on the same row would leave two handlers, and one click would
    // buy twice.
    ButtonBuy->OnClick.RemoveAll(this);
    // The offer and the callback are captured by value: `info` refers to data of the caller that
    // may be gone by the time the button is clicked.
    ButtonBuy->OnClick.Add(
        this, [this, info, indexItem, backToMain = std::move(backToMain)] { Buy(info, indexItem, backToMain); });
}

void BuyItemStartGameUI::Buy(const ItemPackInfo& info, int indexItem, const std::function<void()>& backToMain) const {
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    PopupAnnounce& announce = *UIManager::Instance->Announce;
    // The payment comes first and decides the rest: when it fails, the player gets a notice, no
    // item is added and the panel stays open for another choice.
    if (!player.UseGold(info.Cost, ChangeCurrencyArea::StartPage, false))
        return announce.StartAnnounce("金币不足", TypeReward::Coin, false);
    // The price is for the whole pack: an offer with Cost 500 and NumberItem 3 takes 500 gold once
    // and adds 3 items.
    player.AddItem(indexItem, info.NumberItem);
    announce.StartAnnounce({.Main = "购买完成", .Sprite = Icon->Sprite}, true);
    backToMain();
}

void PopupDroidOrShip::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddOwnDialog("", {980, 780});
    _mainText = dialog.title;
    const GridOptions grid{.cellSize = {200, 240}, .spacing = {22, 26}, .alignment = Anchor::Center};
    _content = AddWidget<GridLayout>(dialog.panel, "Craft", Place::Fill({50, 140, 50, 50}), grid).Object();
    // Outside the grid until a tile wears it, so that the grid does not lay it out as a cell.
    _boundSelect = AddSkin(dialog.panel, "Chosen", Place::Fill(Padding::All(-14)), "focus_frame").Object();
    // The frame covers the chosen tile, so it must let clicks through to the tile's button.
    _boundSelect->Get<Image>().BlocksPointer = false;
    _boundSelect->SetActive(false);
}

// Makes all tiles up to `position`, so that a tile's place in the list equals its index: asking
// for 2 with an empty list makes 0, 1 and 2. Tiles are kept and shared by the ship and the drone
// list.
DroidShipUI& PopupDroidOrShip::Tile(std::size_t position) {
    while (_listObject.size() <= position) {
        const int index = int(_listObject.size());
        auto& tile = AddWidget<DroidShipUI>(*_content, Format("Craft{0}", index), Place::Centered({200, 240}));
        // The handler knows only the index. Whether that means a ship or a drone is decided at the
        // click, by the list that FillDataShip showed last.
        tile.Object().Add<ButtonAnimation>().OnClick.Add(this, [this, index] { SetShipDrone(index); });
        _listObject.emplace_back(tile);
    }
    return *_listObject[position];
}

void PopupDroidOrShip::FillDataShip(bool isLoadShip) {
    _isLoadShip = isLoadShip;
    _mainText->SetText(isLoadShip ? "SELECT SHIP" : "SELECT DRONE");
    const std::vector<ShipDataInfor>& owned = GameData::Instance().CurrentAircraftData.List(isLoadShip);
    const std::vector<ObjectSelected> rows = WithRoster(isLoadShip, [&owned](const auto& table) {
        std::vector<ObjectSelected> made;
        // Stops at the shorter of the two lists, so a table row without a matching entry of the
        // player gets no tile.
        for (std::size_t i = 0; i < table.size() && i < owned.size(); ++i) {
            const auto& row = table[i];
            int stars = 0;
            // The two tables name their star field differently. As the lambda is generic, the
            // branch that does not fit the row's type is dropped at compile time.
            if constexpr (requires { row.Star; })
                stars = row.Star;
            else
                stars = row.NumberStar;
            // A level below 0 marks a craft that the player does not own yet. Level 3 of a row
            // with 10 levels reads "3/10".
            made.push_back({.Icon = Theme::Picture(row.Icon),
                            .Star = stars,
                            .IsLock = owned[i].Level < 0,
                            .CurrentLevel = Format("{0}/{1}", owned[i].Level, row.LevelCount())});
        }
        return made;
    });
    const GamePlayState& state = GamePlayState::Instance();
    const std::size_t chosen = std::size_t(isLoadShip ? state.CurPlayerIndex : state.CurDroneIndex);
    // Hidden first, so that the frame does not stay on an old tile when no row matches the chosen
    // index.
    _boundSelect->SetActive(false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DroidShipUI& tile = Tile(i);
        // The pointer leads into a vector local to this method, so it is valid only until the
        // method returns.
        tile.SetData(&rows[i]);
        tile.Object().SetActive(true);
        if (i != chosen)
            continue;
        // Keeping the local placement makes the frame fit its new tile, with the margin of 14 set
        // in OnAttach, instead of staying where it was on the screen.
        _boundSelect->SetParent(&tile.Object(), SceneObject::Keep::LocalPlacement);
        _boundSelect->SetSiblingIndex(0);
        _boundSelect->SetLocalPosition({0, 7});
        _boundSelect->SetActive(true);
    }
    // Tiles left over from a longer list are hidden, not deleted: after 10 ships, a list of 4
    // drones hides tiles 4 to 9, and the next ship list shows them again.
    for (std::size_t i = rows.size(); i < _listObject.size(); ++i)
        _listObject[i]->Object().SetActive(false);
}

void PopupDroidOrShip::SetShipDrone(int index) {
    GameData& data = GameData::Instance();
    // A locked craft cannot be chosen: the click is only logged, the selection stays as it was and
    // the panel remains open.
    if (data.CurrentAircraftData.List(_isLoadShip).at(index).Level < 0)
        return Log::Info("Popup buy {}", _isLoadShip ? "ship" : "drone");
    _isLoadShip ? data.PlayerInfo.SetIndexShip(index) : data.PlayerInfo.SetIndexDrone(index);
    page->ShowItemPage();
}

void CombatPowerAnnoune::OnAttach() {
    Widget::OnAttach();
    SceneObject& panel = AddOwnDialog("战斗力不足", {900, 720}).panel;
    PlayerPower = AddPower(panel, -190, "我方战斗力", White);
    EnemyPower = AddPower(panel, 190, "敌人战斗力", Theme::Red);
    AddText(panel, "Advice", Place::AlongTop(120, 360, 70), "敌人会更耐打，攻势也更猛烈。\n仍然要出击吗？");

    SceneObject& choices =
        AddWidget<HorizontalLayout>(panel, "Choices", Place::AlongBottom(124, 70), LineOptions{.spacing = 30}).Object();
    AddButton(choices, "Yes", Place::Centered({350, 124}), "仍要出击", "button_red")
        .OnClick.Add(page.Get(), &StartPage::StartGameAnyway);
    // Where there is no equipment page to go to, the row holds the first button alone.
    if (UIManager::Instance->EquipmentPage)
        AddButton(choices, "Upgrade", Place::Centered({350, 124}), "去升级", "button_gold")
            .OnClick.Add(page.Get(), &StartPage::OpenUpgradePage);
}

// Both numbers are read at the time of the call, so it has to run again whenever the level or the
// player's craft may have changed.
void CombatPowerAnnoune::SetData() {
    EnemyPower->SetText(std::to_string(LevelPower()));
    PlayerPower->SetText(FormatValue(GameData::Instance().GetPlayerCp()));
}
