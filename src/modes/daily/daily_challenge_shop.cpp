/*
 * Builds the ticket shop, sells its offers and plays the flight of what was bought. The shop makes
 * one row for each entry of the Rewards table; a row keeps the index and looks the offer up by it.
 * A purchase runs from OnBuyClick through UseExTicket and GetAllRewardType to the page's ticket
 * label, then raises UpdateData, on which the rows judge price and ownership again. Kinds from Box
 * on fly with the shop's own icon, while the kinds before it are left to EffectCurrency.
 */
#include "modes/daily/daily_challenge_shop.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/economy/chests/treasure_data.h"
#include "data/game_data.h"
#include "data/modes/daily/daily_challenge_data.h"
#include "data/tables/item_tables.h"
#include "economy/market/black_market_slot_ui.h"
#include "engine/widgets/scroll_view.h"
#include "framework/utilities/game_helper.h"
#include "modes/daily/daily_challenge_page.h"
#include "ui/currency/effect_currency.h"
#include "ui/pages/ui_manager.h"

namespace {

constexpr float IconFrame = 190, CraftIconWidth = 170, CurrencyIconSize = 150, TicketIconSize = 56;

const DailyChallengeReward& Offer(int id) {
    return DailyChallengeData::Instance()->Rewards.at(std::size_t(id));
}

/// What the offer is, in the kind's colour; a craft by its name.
std::pair<std::string, Color> NameOf(const DailyChallengeReward& offer) {
    const auto category = BlackMarketSlotUI::CategoryOf(offer.Type);
    const std::string& name = category.first;
    const Color color = category.second;
    // Takes the entry's own name by ExtendId, or the kind's name when the list has no such index:
    // with 5 entries, 4 finds the last one and 5 falls back.
    const auto named = [&offer, &name](const auto& list, auto field) -> std::string {
        return HasIndex(list, offer.ExtendId) ? list[std::size_t(offer.ExtendId)].*field : name;
    };
    const auto craft = [&named](const auto& list) {
        return named(list, &std::remove_cvref_t<decltype(list[0])>::Name);
    };
    switch (offer.Type) {
    case AllRewardType::Coin:
        return {"金币", color};
    case AllRewardType::Gem:
        return {"钻石", color};
    case AllRewardType::Fuel:
        return {"燃料", color};
    case AllRewardType::SkipEndless:
        return {"无尽跳关券", color};
    case AllRewardType::Box:
        return {named(TreasureData::Instance()->lsTreasureInfor, &TreasureInfor::name), color};
    case AllRewardType::IngameItem:
        return {named(StartItemData::Instance()->Items, &StartItemInfo::Name), color};
    case AllRewardType::Ship:
    case AllRewardType::ShipPart:
        return {fmt::format("{} · {}", craft(ShipsUpgradeData::Instance()->Ships), name), color};
    case AllRewardType::Drone:
    case AllRewardType::DronePart:
        return {fmt::format("{} · {}", craft(DronesUpgradeData::Instance()->Drones), name), color};
    default:
        return {name, color};
    }
}

} // namespace

void DailyChallengeShopItem::OnAttach() {
    Widget::OnAttach();
    SceneObject& row = Object();
    AddSkin(row, "Bg", Place::Fill(), "plate");
    SceneObject& mask = AddSkin(row, "IconMask", Place::At(Anchor::Left, Vec2(IconFrame), {18, 0}), "well").Object();
    _icon = AddPicture(mask, "icon", Place::Centered(Vec2(CurrencyIconSize)));
    _imgCategory = AddPicture(mask, "Category", Place::At(Anchor::TopLeft, {64, 64}, {-8, 8}));
    _txtName = AddText(row, "txtName", Place::Fill({IconFrame + 40, 30, 350, 120}), "", Theme::Headline(40));
    _txtEarned = AddText(row, "txtEarned", Place::Fill({IconFrame + 40, 100, 350, 30}), "", Theme::Headline(60));

    _btnBuy = AddButton(row, "btnClaim", Place::At(Anchor::Right, {300, 130}, {-28, 4}), "");
    SceneObject& buy = _btnBuy->Object();
    if (SceneObject* text = buy.FindChild("Text"))
        text->SetActive(false);
    SceneObject& price =
        AddWidget<HorizontalLayout>(buy, "Price", Place::Fill({0, 0, 0, 10}), LineOptions{.spacing = 10}).Object();
    _ticketIcon = AddPicture(price, "Icon", Place::Centered(Vec2(TicketIconSize)));
    _txtNeeded = AddText(price, "txtNeeded", Place::Centered({160, 64}), "", Theme::Headline(54));
    _txtNeeded->Object().Add<ContentFitter>(Axes::Horizontal);
    _btnBuy->OnClick.Add(this, &DailyChallengeShopItem::OnBuyClick);
    // From the start, since the page asks each showing, while the shop may still be closed.
    UpdateData->Add(this, &DailyChallengeShopItem::CheckCanBuy);
}

// The id is set first, as the later checks find the offer by it. CheckCanBuy comes last, since it
// may write the owned mark over the name set here.
void DailyChallengeShopItem::SetItem(int id) {
    _id = id;
    const DailyChallengeReward& offer = Offer(id);
    _icon->Sprite = Theme::Picture(offer.Icon);
    const bool part = offer.Type == AllRewardType::ShipPart || offer.Type == AllRewardType::DronePart;
    _imgCategory->Object().SetActive(part);
    if (part)
        _imgCategory->Sprite = Theme::Icon(offer.Type == AllRewardType::ShipPart ? "part_ship" : "part_drone");
    // Relies on the order of AllRewardType: kinds from Box on are sized by width, those before it
    // get a square. OnBuyClick splits at the same value, so a new kind has to go on the right side
    // of Box.
    if (offer.Type >= AllRewardType::Box)
        GameHelper::SetSizeFollowWidth(*_icon, CraftIconWidth);
    else
        _icon->RectTrans().SetSize(Vec2(CurrencyIconSize));
    const auto [name, color] = NameOf(offer);
    _txtName->SetText(name);
    _txtName->Tint = color;
    _txtNeeded->SetText(std::to_string(offer.Needed));
    _txtEarned->SetText("x" + std::to_string(offer.Number));
    CheckCanBuy();
}

// A craft counts as owned from Level 0 up; a negative level or an id outside the list means it is
// not. Parts and the other kinds never lock, so they can be bought again while the tickets last.
void DailyChallengeShopItem::CheckLock() {
    const DailyChallengeReward& offer = Offer(_id);
    const AircraftData& crafts = GameData::Instance().CurrentAircraftData;
    const auto owned = [&offer](const std::vector<ShipDataInfor>& list) {
        return HasIndex(list, offer.ExtendId) && list[std::size_t(offer.ExtendId)].Level >= 0;
    };
    _isLock = (offer.Type == AllRewardType::Ship && owned(crafts.Ships)) ||
              (offer.Type == AllRewardType::Drone && owned(crafts.Drones));
}

// Runs from SetItem and at each raise of UpdateData. The owned name is built anew from NameOf, not
// added to the text on show, so repeated calls do not pile up the mark.
void DailyChallengeShopItem::CheckCanBuy() {
    CheckLock();
    if (_isLock)
        _txtName->SetText(NameOf(Offer(_id)).first + "（已拥有）");
    const DataConfig& theme = DataConfig::Instance();
    // Having exactly the price is enough: an offer of 80 is blue at 80 tickets and grey at 79.
    if (!_isLock && GameData::Instance().Inventory.DailyChallengeExTicket >= Offer(_id).Needed)
        SetBtnBuy(theme.BtnActiveBlue, shop.CanBuyColor, shop.CanBuyIcon);
    else
        SetBtnBuy(theme.BtnDeactiveGray, shop.CantBuyColor, shop.CantBuyIcon);
}

void DailyChallengeShopItem::SetBtnBuy(const SpriteRef& btnIcon, Color buyColor, const SpriteRef& ticketIcon) {
    _btnBuy->BtnSkin()->Sprite = btnIcon;
    _txtNeeded->Tint = buyColor;
    _ticketIcon->Sprite = ticketIcon;
}

void DailyChallengeShopItem::OnBuyClick() {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    const DailyChallengeReward& offer = Offer(_id);
    // The order of the two tests matters: for an owned craft UseExTicket is not called at all, so
    // no tickets go. When it returns false, the purchase ends before anything is granted.
    if (_isLock || !GameData::Instance().Inventory.UseExTicket(offer.Needed))
        return;
    GameData::Instance().PlayerInfo.GetAllRewardType(offer.Type, offer.ExtendId, offer.Number,
                                                     ChangeCurrencyArea::DailyChallenge);
    shop.Page().SetCurTicket();
    // Raised after both the payment and the grant, so that the rows judge by the new balance and
    // ownership. This row listens too, which renews its own _isLock before the next tap.
    UpdateData->Raise();
    // A chest has no counter to fly to, so it flies to the back button as the crafts do.
    if (offer.Type >= AllRewardType::Box)
        shop.StartRoutine(shop.MoveEarnedIcon(_icon, 1, 1));
    else if (EffectCurrency::Instance)
        EffectCurrency::Instance->IconFlow(_icon->Object().Position(), offer.Number, TypeReward(offer.Type));
}

// The list, the shade and the flying icon are added in this order so that each lies over the one
// before. CreateItem needs the scroll view and so comes after it.
void DailyChallengeShop::OnAttach() {
    Widget::OnAttach();
    _shopScroll = AddWidget<ScrollView>(Object(), "List", Place::Fill());
    _shopScroll->SetLayout<VerticalLayout>({.spacing = 16, .padding = {.top = 4, .bottom = 20}, .stretch = true});
    // Over the whole screen, so that nothing is bought twice while the last one flies.
    ButtonAnimation& shade = AddTapArea(Object(), "EarnedPanel", Place::Fill(Padding::All(-600)));
    shade.canUseAni = false;
    shade.Object().Add<Image>(Color::Hex(0x02040f, 0.55f));
    _earnedPanel = shade.Object();
    _earnedPanel->SetActive(false);
    _earnedIcon = AddPicture(Object(), "EarnedIcon", Place::Centered(Vec2(CraftIconWidth)));
    _earnedIcon->Object().SetActive(false);
    CreateItem();
}

// A flight ends with the shop that closes under it, by the back key, which its shade does not hold up.
void DailyChallengeShop::OnEnable() {
    Widget::OnEnable();
    // Enabled before OnAttach has made the shade, the shop has no flight to clear.
    if (!_earnedPanel)
        return;
    // A flight that was cut short never reaches its last lines, so its shade would still cover the
    // screen at the next showing.
    Tween::KillAll(_earnedIcon->Object());
    _earnedPanel->SetActive(false);
    _earnedIcon->Object().SetActive(false);
}

// The loop index is the table index that the row keeps as its id, so the rows stand in table
// order.
void DailyChallengeShop::CreateItem() {
    SceneObject& content = _shopScroll->Content().Object();
    const int offers = int(DailyChallengeData::Instance()->Rewards.size());
    for (int i = 0; i < offers; ++i) {
        auto& row =
            AddWidget<DailyChallengeShopItem>(content, fmt::format("ShopItem{}", i),
                                              Place::At(Anchor::Top, {1000, DailyChallengeShopItem::Height}), *this);
        row.SetItem(i);
        items.emplace_back(row);
    }
    _shopScroll->ScrollTo(Anchor::Top);
}

// Goes by position and not by type, so the ship must stay the last offer of the table.
void DailyChallengeShop::OpenFromShip() {
    _shopScroll->ScrollTo(Anchor::Bottom);
}

// Flies a copy and leaves the row's icon in place. The shade stays up for growTime + moveTime,
// which is 2 seconds with the 1 and 1 that OnBuyClick passes. Sprite, size and position are read
// before the first wait, so the row may change after that.
Routine DailyChallengeShop::MoveEarnedIcon(Handle<Image> earnedIcon, float moveTime, float growTime) {
    Image& flying = *_earnedIcon;
    SceneObject& icon = flying.Object();
    flying.Sprite = earnedIcon->Sprite;
    flying.RectTrans().SetSize(earnedIcon->RectTrans().Size());
    _earnedPanel->SetActive(true);
    icon.SetActive(true);
    icon.SetAsLastSibling();
    // Tweens left on the icon have to go before its scale is set, or they would overwrite it.
    Tween::KillAll(icon);
    icon.SetPosition(earnedIcon->Object().Position());
    icon.SetLocalScale(0.6f);
    Tween::Scale(icon, 1, growTime).Ease(Ease::OutBack);
    co_await Seconds(growTime);

    Tween::Move(icon, page.BtnBackTrans().Position(), moveTime).Ease(Ease::InQuad);
    Tween::Scale(icon, 0, moveTime).Ease(Ease::InQuad);
    co_await Seconds(moveTime);
    _earnedPanel->SetActive(false);
    icon.SetActive(false);
}
