/*
 * Sells the event's rewards for pumpkins. The page makes one cell for each entry of the reward
 * table at its first showing, and each cell draws its offer and handles its own claim. A claim
 * takes the pumpkins, grants the reward, starts an icon effect, saves, and then raises a shared
 * signal on which the cells check their price and lock again. What the player owns is read from
 * GameData, while the cells keep just a pointer to their offer and a lock.
 */
#include "modes/halloween/halloween_exchange_page.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/economy/chests/treasure_data.h"
#include "data/game_data.h"
#include "data/modes/halloween/halloween_data.h"
#include "data/tables/endless_data.h"
#include "data/tables/item_tables.h"
#include "engine/core/format.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_tweens.h"
#include "modes/halloween/halloween_page.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

namespace {

constexpr float CellHeight = 250, FlightSeconds = 1;
constexpr float PumpkinPanelHeight = 230;

Inventory& Bag() {
    return GameData::Instance().Inventory;
}

SpriteRef PumpkinIcon(HalloweenItemType type) {
    // The item type doubles as the index into itemInfor, as it does for the bag's HalloweenItems.
    return Theme::Picture(HalloweenData::Instance()->itemInfor.at(std::size_t(type)).Icon);
}

SpriteRef CraftIcon(bool isShip, int id) {
    // The lambda is generic because ships and drones may come from rosters of different types;
    // isShip picks which one it is given.
    return Theme::Picture(WithRoster(isShip, [&](const auto& roster) { return AircraftDetails(roster.at(id)).Icon; }));
}

/// The authored icon, or the one that the reward's kind has everywhere else.
SpriteRef OfferIcon(const HalloweenRewardInfor& offer) {
    if (!offer.icon.empty())
        return Theme::Picture(offer.icon);
    switch (offer.Type) {
    case AllRewardType::Coin:
        return Theme::Icon("coin");
    case AllRewardType::Gem:
        return Theme::Icon("gem");
    case AllRewardType::Fuel:
        return Theme::Icon("fuel");
    case AllRewardType::Box:
        // ExtendId tells apart rewards of one kind: for a box with ExtendId 2 the icon is
        // "chest_2". For ships, drones and their parts it is the craft's id.
        return Theme::Icon(fmt::format("chest_{}", offer.ExtendId));
    case AllRewardType::IngameItem:
        return Theme::Icon(fmt::format("item_{}", offer.ExtendId));
    case AllRewardType::Ship:
    case AllRewardType::ShipPart:
        return CraftIcon(true, offer.ExtendId);
    case AllRewardType::Drone:
    case AllRewardType::DronePart:
        return CraftIcon(false, offer.ExtendId);
    case AllRewardType::SkipEndless:
        return Theme::Icon("endless");
    default:
        return Theme::Icon("gift");
    }
}

std::string CraftName(bool isShip, int id) {
    return WithRoster(isShip, [&](const auto& roster) { return AircraftDetails(roster.at(id)).Name; });
}

std::string OfferName(const HalloweenRewardInfor& offer) {
    // Converted for every kind, but looked up only by boxes, start items and endless skips, whose
    // ExtendId must therefore be a valid index into their own table.
    const auto at = std::size_t(offer.ExtendId);
    switch (offer.Type) {
    case AllRewardType::Coin:
        return "金币";
    case AllRewardType::Gem:
        return "钻石";
    case AllRewardType::Fuel:
        return "燃料";
    case AllRewardType::Box:
        return TreasureData::Instance()->lsTreasureInfor.at(at).name;
    case AllRewardType::IngameItem:
        return StartItemData::Instance()->Items.at(at).Name;
    case AllRewardType::Ship:
        return "限定战机 " + CraftName(true, offer.ExtendId);
    case AllRewardType::Drone:
        return "僚机 " + CraftName(false, offer.ExtendId);
    case AllRewardType::ShipPart:
        return CraftName(true, offer.ExtendId) + " 碎片";
    case AllRewardType::DronePart:
        return CraftName(false, offer.ExtendId) + " 碎片";
    case AllRewardType::SkipEndless:
        return Format("无尽模式 跳至第{0}波", EndlessData::Instance()->SkipItems.at(at).Wave);
    default:
        return {};
    }
}

} // namespace

// Parts do not count here, so the parts of a craft that is already owned stay on sale.
bool HalloweenReward::IsOwnedCraft(const HalloweenRewardInfor& offer) {
    const GameData& data = GameData::Instance();
    return (offer.Type == AllRewardType::Ship && data.CheckHaveUnlockShip(offer.ExtendId)) ||
           (offer.Type == AllRewardType::Drone && data.CheckHaveUnlockDrone(offer.ExtendId));
}

// Static, so that the Halloween page can ask it for its badge without having a cell.
bool HalloweenReward::CanClaim(const HalloweenRewardInfor& offer) {
    return Bag().IsEnoughPumpkin(int(offer.needed.type), offer.needed.number) && !IsOwnedCraft(offer);
}

// Must run before SetReward, which writes into the pictures and labels made here.
void HalloweenReward::Build(HalloweenExchangePage& owner) {
    page = owner;
    SceneObject& cell = Object();
    AddSkin(cell, "Background", Place::Fill(), "plate");
    SceneObject& mask = AddSkin(cell, "IconMask", Place::At(Anchor::Left, {200, 200}, {26, 0}), "well").Object();
    _icon = AddPicture(mask, "icon", Place::Centered({160, 160}));
    _imgCategory = AddPicture(mask, "Category", Place::At(Anchor::BottomRight, {70, 70}, {-2, 2}));
    _txtEarned = AddText(cell, "txtEarned", Place::At(Anchor::Left, {330, 80}, {250, 24}), "",
                         Theme::Headline(56, Theme::Gold, TextAlign::Left));
    _txtOwned = AddText(cell, "txtName", Place::At(Anchor::Left, {330, 56}, {250, -44}), "",
                        Theme::Plain(36, Theme::Mist, TextAlign::Left));
    _btnClaim = AddButton(cell, "btnClaim", Place::At(Anchor::Right, {300, 130}, {-26, 0}), "", "button_gold");
    _btnClaimImg = _btnClaim->BtnSkin();
    _neededIcon = AddPicture(_btnClaim->Object(), "neededIcon", Place::At(Anchor::Left, {92, 92}, {22, 2}));
    _txtNeeded = AddText(_btnClaim->Object(), "txtNeeded", Place::Fill({116, 0, 20, 0}), "", Theme::Headline(54));
    // The button is not disabled when the offer is out of reach, as CheckCanClaim just recolours
    // it. Claim therefore makes its own checks.
    _btnClaim->OnClick.Add(this, [this] {
        if (!UIManager::IsLockClick)
            Claim();
    });
    // One claim can put other offers out of reach, since they may ask for the same pumpkins, so
    // each cell listens for the claims of the others.
    UpdateData->Add(this, &HalloweenReward::CheckCanClaim);
}

void HalloweenReward::SetReward(int id) {
    _id = id;
    // A pointer into the table, not a copy: the table's entries must stay where they are for as
    // long as the cell is in use.
    myInfor = &HalloweenData::Instance()->rewardInfor.at(std::size_t(id));
    const HalloweenRewardInfor& offer = *myInfor;
    _icon->Sprite = OfferIcon(offer);
    const bool part = offer.Type == AllRewardType::ShipPart || offer.Type == AllRewardType::DronePart;
    _imgCategory->Object().SetActive(part);
    if (part)
        _imgCategory->Sprite = Theme::Icon(offer.Type == AllRewardType::ShipPart ? "part_ship" : "part_drone");
    // Leans on the order of AllRewardType: the kinds before Box are drawn at full size, Box and
    // those after it at three quarters. Claim splits the kinds at the same point.
    _icon->Object().SetLocalScale(offer.Type >= AllRewardType::Box ? 0.75f : 1.0f);
    _txtNeeded->SetText(std::to_string(offer.needed.number));
    _txtEarned->SetText(std::to_string(offer.number));
    _neededIcon->Sprite = PumpkinIcon(offer.needed.type);
    CheckLock();
    CheckCanClaim();
}

// The lock is only ever set, never lifted: an owned craft stays sold for the life of the cell.
void HalloweenReward::CheckLock() {
    if (IsOwnedCraft(*myInfor))
        _isLock = true;
}

void HalloweenReward::CheckCanClaim() {
    // The signal may reach a cell that has been built but has no offer yet.
    if (!myInfor)
        return;
    // A craft may have come from another shop since the cell was built.
    CheckLock();
    const bool can = !_isLock && CanClaim(*myInfor);
    _btnClaimImg->Sprite = can ? page->imgCanClaim : page->imgCantClaim;
    _txtNeeded->Style.color = can ? page->canClaim : page->canNotClaim;
    _txtOwned->SetText(_isLock ? "已拥有" : OfferName(*myInfor));
    _txtOwned->Style.color = _isLock ? Theme::Green : Theme::Mist;
}

void HalloweenReward::Claim() {
    // Ownership is read again before anything is paid, so a craft gained elsewhere since the last
    // refresh costs no pumpkins.
    CheckLock();
    if (_isLock)
        return;
    const HalloweenRewardInfor& offer = *myInfor;
    GameData& data = GameData::Instance();
    // The payment comes first, and a refusal ends the claim with nothing granted.
    if (!data.Inventory.UseHalloweenItem(int(offer.needed.type), offer.needed.number))
        return;
    data.PlayerInfo.GetAllRewardType(offer.Type, offer.ExtendId, offer.number, ChangeCurrencyArea::Halloween);
    if (offer.Type == AllRewardType::Ship || offer.Type == AllRewardType::Drone)
        _isLock = true;
    // Boxes and the kinds after them fly as a picture to the back button; the earlier kinds stream
    // as currency icons, if that effect exists. The cast needs those earlier kinds to have the
    // same numbers in TypeReward as in AllRewardType.
    if (offer.Type >= AllRewardType::Box)
        page->MoveEarnedIcon(*_icon);
    else if (EffectCurrency::Instance)
        EffectCurrency::Instance->IconFlow(_icon->Position(), offer.number, TypeReward(int(offer.Type)));
    // Reads the bag's new count, so it has to follow the payment.
    page->UsePumpkin(int(offer.needed.type));
    // Both are saved because the reward is granted through PlayerInfo while the pumpkins leave the
    // Inventory.
    data.PlayerInfo.SaveData();
    data.Inventory.SaveData();
    // Raised last, so that the cells, this one included, look at the counts and ownership after
    // the trade.
    UpdateData->Raise();
}

void HalloweenExchangePage::Build() {
    SceneObject& page = Object();
    AddPicture(page, "Backdrop", Place::Fill(), Theme::Picture("interface/halloween/backdrop")).PreserveAspect = false;
    _btnBack = AddHeader(page, "南瓜兑换");

    SceneObject& pumpkins =
        AddSkin(page, "PumpkinPanel", Place::AlongTop(PumpkinPanelHeight, TopBarHeight + 150, 40), "panel").Object();
    _pumpkinList = AddRect(pumpkins, "PumpkinList", Place::Centered({960, 170})).Object();
    _lsPumpkin = AddPumpkinRow(*_pumpkinList, 190, 110);

    // Follows from the pumpkin panel's own offset and height plus a gap of 24, that is
    // TopBarHeight + 404. Changing the panel's place above means changing this too.
    const float top = TopBarHeight + 150 + PumpkinPanelHeight + 24;
    _rewardPanel = AddWidget<ScrollView>(page, "RewardPanel", Place::Fill({30, top, 30, 40}));
    _rewardPanel->SetLayout<VerticalLayout>({.spacing = 18, .padding = {.top = 6, .bottom = 24}, .stretch = true});
    _rewardList = _rewardPanel->Content().Object();

    _earnedPanel = AddRect(page, "EarnedPanel", Place::Fill()).Object();
    _earnedIcon = AddPicture(*_earnedPanel, "EarnedIcon", Place::Centered({200, 200}));
    _earnedPanel->SetActive(false);
    FadeIn();
}

void HalloweenExchangePage::OnEnable() {
    // A flight that was cut short by leaving the page.
    Tween::KillAll(_earnedIcon->Object());
    _earnedPanel->SetActive(false);
    // The cells are made once, at the first showing; later showings reuse them and just refresh
    // them below.
    if (!std::exchange(created, true))
        CreateReward();
    SetPumpkin();
    for (const Handle<HalloweenReward>& cell : cells)
        cell->CheckCanClaim();
    // A request from MoveToShip is used up here. The layout is refreshed first, since the end of
    // the list is known only once the cells have been placed.
    if (std::exchange(atShip, false)) {
        RefreshLayout(*_rewardList);
        _rewardPanel->ScrollTo(Anchor::Bottom);
    }
}

void HalloweenExchangePage::CreateReward() {
    const auto table = HalloweenData::Instance();
    for (int id = 0; id < int(table->rewardInfor.size()); ++id) {
        // The id is the offer's index in the table, and the cells are stored in that same order.
        auto& cell = AddWidget<HalloweenReward>(*_rewardList, fmt::format("Reward{}", id), Place::AlongTop(CellHeight));
        cell.RectTrans().SetHeight(CellHeight);
        cell.Build(*this);
        cell.SetReward(id);
        cell.Object().SetLocalScale(1);
        cells.emplace_back(cell);
    }
}

void HalloweenExchangePage::SetPumpkin() {
    ShowPumpkins(_lsPumpkin, Bag().HalloweenItems);
}

// Expects the bag to be reduced already: the label runs to the count that the bag holds now.
void HalloweenExchangePage::UsePumpkin(int itemType) {
    Label& count = *_lsPumpkin.at(std::size_t(itemType)).txtNum;
    // Two quick claims may use the same pumpkin; without this the older count would go on writing
    // its own number into the label.
    Tween::KillAll(count);
    Tween::Scramble(count, std::to_string(Bag().HalloweenItems.at(std::size_t(itemType))), 0.5f,
                    [label = Handle(&count)](const std::string& text) { label->SetText(text); });
}

// The list may not have been laid out yet, so the scroll waits for the next showing.
void HalloweenExchangePage::MoveToShip() {
    atShip = true;
    // A page already in view gets no OnEnable to act on the flag, so the flag is cleared and the
    // scroll happens at once.
    if (IsShown()) {
        atShip = false;
        RefreshLayout(*_rewardList);
        _rewardPanel->ScrollTo(Anchor::Bottom);
    }
}

void HalloweenExchangePage::MoveEarnedIcon(Image& rewardIcon) {
    StartRoutine(FlyEarnedIcon(rewardIcon));
}

// Two legs of one second each: the icon swells from 0.6 to full size where the reward stood, then
// shrinks to nothing on its way to the back button. The panel that carries it is shown just for
// that time.
Routine HalloweenExchangePage::FlyEarnedIcon(Handle<Image> rewardIcon) {
    SceneObject& flying = _earnedIcon->Object();
    Tween::KillAll(flying);
    _earnedIcon->Sprite = rewardIcon->Sprite;
    _earnedPanel->SetActive(true);
    // Raised over the rest of the page, so that the icon is not hidden behind the list.
    _earnedPanel->SetAsLastSibling();
    flying.SetPosition(rewardIcon->Position());
    flying.SetLocalScale(0.6f);
    Tween::Scale(flying, 1, FlightSeconds).Ease(Ease::OutBack);
    co_await Seconds(FlightSeconds);
    Tween::Move(flying, _btnBack->Object().Position(), FlightSeconds).Ease(Ease::InQuad);
    Tween::Scale(flying, 0, FlightSeconds).Ease(Ease::InQuad);
    co_await Seconds(FlightSeconds);
    _earnedPanel->SetActive(false);
}

void HalloweenExchangePage::HideToBackToPrePage() {
    // Read before the base call, so that the test below reflects the lock as it was when the
    // player asked to leave.
    const bool wasLocked = UIManager::IsLockClick;
    PageBase::HideToBackToPrePage();
    // Pumpkins may have been spent here, so the event page's badge is worked out again.
    if (!wasLocked && halloween)
        halloween->CheckCanExchange();
}
