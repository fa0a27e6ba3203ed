/*
 * Draws one cell of the hangar's lists from the item it is handed, and passes taps on to an action
 * set from outside. SetData takes the item, shows or hides the cell, and redraws it in two parts:
 * UpdateUI for the picture, level, border and stars, and UpdateSelectedOrNot for the marks that
 * change with a choice. A cell is reused for one item after another, so both parts set their looks
 * outright, off as well as on. A tap first leaves the item's place in EquipmentPage's static
 * fields and then runs the action.
 */
#include "hangar/equipment/item_show.h"

#include "data/aircraft/aircraft_data_show.h"
#include "data/cards/card_data.h"
#include "engine/widgets/layout.h"
#include "hangar/equipment/equipment_page.h"
#include "ui/pages/ui_manager.h"
#include "ui/parts.h"

namespace {

// Taken off the whole width and height, so half of it shows on each side: a 200-unit cell gets a
// 170-unit icon.
constexpr float IconMargin = 30;

} // namespace

// Stays inactive until SetData gets an item. The size is a starting one that a list may replace.
ItemShow& AddItemShow(SceneObject& parent, std::string name) {
    SceneObject& cell = parent.AddInactiveChild(std::move(name));
    cell.Add<RectTransform>(Place::Centered({190, 190}));
    return cell.Add<ItemShow>();
}

void ItemShow::OnAttach() {
    Widget::OnAttach();
    SceneObject& cell = Object();
    cell.Add<Image>(Theme::Skin("well"));
    button = cell.Add<ButtonAnimation>();
    _icon = AddPicture(cell, "Icon", Place::Centered({160, 160}));
    _icon->PreserveAspect = true;
    // Under the frame and the texts, which stay legible on a craft that is not owned.
    _blackPanel = AddWidget<Image>(cell, "Dark", Place::Fill(Padding::All(6)), Color::Hex(0x02040f, 0.62f)).Object();
    _border = AddSkin(cell, "Frame", Place::Fill(), "cell_frame");
    _textLevel = AddText(cell, "Level", Place::AlongBottom(40, 10, 10), "", Theme::Headline(30));
    _starGroup =
        AddWidget<HorizontalLayout>(cell, "Stars", Place::AlongTop(32, 10, 12), LineOptions{.spacing = -2}).Object();
    for (int i = 0; i < AircraftRankCount; ++i)
        AddPicture(*_starGroup, fmt::format("Star{}", i), Place::Centered({30, 30}), Theme::Icon("star"));
    _frameSelected = AddSkin(cell, "Selected", Place::Fill(Padding::All(-10)), "focus_frame").Object();
    _tick = AddPicture(cell, "Tick", Place::At(Anchor::TopRight, {58, 58}, {6, 6}), Theme::Icon("check")).Object();
    button->OnClick.Add(this, &ItemShow::Clicked);
    _frameSelected->SetActive(false);
    _blackPanel->SetActive(false);
    _tick->SetActive(false);
}

void ItemShow::OnEnable() {
    SetSizeIcon();
}

ButtonAnimation& ItemShow::Button() {
    return *button;
}

// Null is a valid item: it hides the cell and leaves the old looks in place for the next item to
// overwrite.
void ItemShow::SetData(std::shared_ptr<IItemShowable> item) {
    data = std::move(item);
    Object().SetActive(data != nullptr);
    if (!data)
        return;
    UpdateUI();
    UpdateSelectedOrNot();
}

void ItemShow::SetShowData(ClickAction value) {
    action = std::move(value);
}

void ItemShow::UpdateUI() {
    _icon->Sprite = Theme::Picture(data->IconShow());
    RectTransform& icon = _icon->RectTrans();
    if (_isStretchFull) {
        icon.SetPlace(Place::Fill());
    } else {
        icon.SetAnchors(Anchor::Center);
        icon.SetAnchoredPosition({});
    }
    SetSizeIcon();
    const auto* craft = dynamic_cast<const AircraftDataShow*>(data.get());
    // A craft's "12 / 30" speaks for itself; a card's bare number needs its mark.
    _textLevel->SetText(craft ? data->LevelShow() : "Lv." + data->LevelShow());

    const auto& colours = DataConfig::Instance().BoundCardColor;
    // A craft is bordered by its table's grade and a card by its stars: both count from 1 into the six colours.
    const int colour = craft ? data->BorderShow() : data->NumberStarShow();
    // The clamp puts a grade or star count outside the table on its nearest colour, where `at`
    // would otherwise throw.
    _border->Tint = colours.at(std::size_t(std::clamp(colour, 0, int(colours.size()) - 1)));

    _starGroup->SetActive(craft != nullptr);
    // The stars were added in order, so a count of 3 shows Star0 to Star2 and hides the rest.
    if (craft)
        for (int i = 0; SceneObject * star : _starGroup->Children())
            star->SetActive(i++ < data->NumberStarShow());
}

void ItemShow::SetSizeIcon() {
    if (_isStretchFull || !_icon)
        return;
    // The cell's own size is the grid's cell.
    const Vec2 cell = RectTrans().Size();
    _icon->RectTrans().SetAnchoredPosition({});
    // A cell smaller than the margin gives an empty icon rather than one of negative size.
    _icon->RectTrans().SetSize({std::max(cell.x - IconMargin, 0.0f), std::max(cell.y - IconMargin, 0.0f)});
}

void ItemShow::UpdateSelectedOrNot() {
    if (!_frameSelected || !_blackPanel || !_tick)
        return;
    // All marks go off first, so that a reused cell carries nothing over from its last item,
    // whatever its kind.
    for (SceneObject* look : {_frameSelected.Get(), _blackPanel.Get(), _tick.Get()})
        look->SetActive(false);
    if (!data)
        return;
    if (const auto* card = dynamic_cast<const CardInfo*>(data.get())) {
        _blackPanel->SetActive(card->Order == -1);
        if (data->IsSelected) {
            // While cards are picked for an upgrade, a chosen one is ticked and darkened;
            // otherwise it gets the frame.
            const bool upgrading = EquipmentPage::TypeShop == TypeCardPage::Upgrade;
            (upgrading ? _tick : _frameSelected)->SetActive(true);
            if (upgrading)
                _blackPanel->SetActive(true);
        }
        return;
    }
    // A craft's marks are independent of each other: one both equipped and chosen has the tick and
    // the frame.
    if (const auto* craft = dynamic_cast<const AircraftDataShow*>(data.get())) {
        _blackPanel->SetActive(craft->CurrentLevel < 0);
        _tick->SetActive(craft->IsEquip());
        _frameSelected->SetActive(data->IsSelected);
    }
}

void ItemShow::Clicked() {
    if (UIManager::IsLockClick || !data)
        return;
    ClickSound();
    // The action may refill the grid, and so give this cell another item.
    const std::shared_ptr<IItemShowable> item = data;
    EquipmentPage::OldIndexItemSelect = item->OrderInList();
    EquipmentPage::IsChange = false;
    if (action)
        action(item);
    // Works on the item the cell holds now, which after the action need not be the one tapped.
    UpdateSelectedOrNot();
}
