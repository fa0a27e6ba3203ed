/*
 * Shows the sign-in calendar as a grid of day cells and pays the reward of the open day. ShowPage
 * runs Init, which works out each day's status from the player's calendar, fills one reused cell
 * per day and lays the cells out. A tap on the open cell calls the page's Claim and then the
 * cell's Claimed, which asks the calendar again, pays, marks the day and saves. For a ship or
 * drone already owned, OwnedCraftOf swaps in its parts both in the display and in the payment, so
 * that the two agree.
 */
#include "economy/calendar/daily_reward_page.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/tables/endless_data.h"
#include "framework/utilities/game_helper.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/badges.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

namespace {

constexpr int PartsForOwnedCraft = 50;
constexpr Vec2 CellSize{206, 380};
constexpr Vec2 CellGap{18, 24};
// Four cells and three gaps take 4 * 206 + 3 * 18 = 878 of the dialog's width of 960. Its height
// allows two lines, so a ninth day would not fit.
constexpr int DaysPerLine = 4;
/// The days start under the title and end above the hint.
constexpr float DaysTop = 136, HintBand = 116;
/// Two lines of days: a week.
constexpr Vec2 DialogSize{960, DaysTop + 2 * CellSize.y + CellGap.y + HintBand};

UserDailyRewardInfor& Calendar() {
    return GameData::Instance().DailyRewardInfor;
}

/// A ship or drone that the player has, and whose parts the calendar gives in its place.
struct OwnedCraft {
    bool isShip;
    int id;
};

// Empty for other rewards and for a craft not yet owned, which is then given itself.
std::optional<OwnedCraft> OwnedCraftOf(const DailyRewardInfor& reward) {
    const bool isShip = reward.RewardType == AllRewardType::Ship;
    if (!isShip && reward.RewardType != AllRewardType::Drone)
        return {};
    const GameData& data = GameData::Instance();
    const bool owned = isShip ? data.CheckHaveUnlockShip(reward.ExtendId) : data.CheckHaveUnlockDrone(reward.ExtendId);
    return owned ? std::optional<OwnedCraft>({isShip, reward.ExtendId}) : std::nullopt;
}

// The player's own entry, where CraftRow reads the authored one.
ShipDataInfor* SavedCraft(const OwnedCraft& craft) {
    return GameData::Instance().CurrentAircraftData.GetAircraftInfor(craft.isShip, craft.id);
}

AircraftDetails CraftRow(const OwnedCraft& craft) {
    // Wraps a ship's or a drone's row in one type, so that the callers need not tell them apart.
    return WithRoster(craft.isShip, [&](const auto& roster) { return AircraftDetails(roster.at(craft.id)); });
}

SpriteRef PartIcon(const OwnedCraft& craft) {
    // The craft's own part picture comes first; the general icon for ships or drones steps in
    // where there is none.
    const SpriteRef authored = Theme::Picture(CraftRow(craft).EvolveItemIcon);
    return authored ? authored : Theme::Icon(craft.isShip ? "part_ship" : "part_drone");
}

int IconWidth(AllRewardType type) {
    switch (type) {
    case AllRewardType::Gem:
    case AllRewardType::Box:
        return 90;
    case AllRewardType::IngameItem:
        return 110;
    default:
        return 100;
    }
}

} // namespace

void DailyRewardPage::Build() {
    const Dialog dialog = AddDialog(Object(), "每日签到", DialogSize);
    container = AddRect(dialog.panel, "Days", Place::Fill({.top = DaysTop})).Object();
    AddText(dialog.panel, "Hint", Place::AlongBottom(60, 36, 40), "每天登录都可领取一份奖励，错过的日子不会作废",
            Theme::Hint);
    _btnBack = dialog.AddClose();
    dialog.shade.OnClick.Add(this, &PageBase::HideToBackToPrePage);
    PopIn(dialog.panel);
}

void DailyRewardPage::ShowPage() {
    Init();
    PageBase::ShowPage();
}

void DailyRewardPage::Init() {
    const UserDailyRewardInfor& calendar = Calendar();
    const int a = calendar.GetDayClaim();
    const std::vector<DailyRewardInfor> days = calendar.GetRewardDays();
    for (int i = 0; i < int(days.size()); ++i) {
        DailyRewardItem& row = Row(i);
        // With a at 2, days 0 and 1 are claimed and those from 3 on wait. Day 2 can be claimed
        // while CheckCurDay holds, and otherwise shows as claimed.
        const StatusDailyReward status =
            i < a    ? StatusDailyReward::Claimed
            : i == a ? (calendar.CheckCurDay() ? StatusDailyReward::CanClaim : StatusDailyReward::Claimed)
                     : StatusDailyReward::WillClaim;
        const DailyRewardInfor& reward = days[i];
        int number = reward.Quantity;
        SpriteRef category = Theme::Picture(reward.CategoryIcon);
        int width = IconWidth(reward.RewardType);
        // An owned craft's day pays its parts, so it shows them, whether or not its unlock parts were given.
        if (const std::optional<OwnedCraft> craft = OwnedCraftOf(reward)) {
            number = PartsForOwnedCraft;
            category = PartIcon(*craft);
            width = 100;
        }
        row.SetInfoShow(i + 1, number, status, Theme::Picture(reward.Icon), category, reward.IsSpecial, width);
    }
    // Cells left over from a longer calendar are hidden, not destroyed; Row shows them again when
    // needed.
    for (int i = int(days.size()); i < int(rows.size()); ++i)
        rows[i]->Object().SetActive(false);
    PlaceRows(int(days.size()));
}

DailyRewardItem& DailyRewardPage::Row(int index) {
    // Cells are added only up to the index asked for, then kept for later showings.
    while (int(rows.size()) <= index) {
        const std::string name = fmt::format("Day{}", rows.size() + 1);
        auto& row = AddWidget<DailyRewardItem>(*container, name, Place::Centered(CellSize));
        row.Build(*this);
        rows.emplace_back(row);
    }
    rows[index]->Object().SetActive(true);
    return *rows[index];
}

// A short last line stays in the middle.
void DailyRewardPage::PlaceRows(int count) const {
    for (int i = 0; i < count; ++i) {
        // With 7 days, the second line has min(4, 7 - 4) = 3 cells. Its first, at i = 4, gets the
        // offset (0 - 1) * 224 = -224 across and -404 down.
        const int line = i / DaysPerLine, inLine = std::min(DaysPerLine, count - line * DaysPerLine);
        const Vec2 offset{(float(i % DaysPerLine) - float(inLine - 1) / 2) * (CellSize.x + CellGap.x),
                          -float(line) * (CellSize.y + CellGap.y)};
        rows[i]->RectTrans().SetPlace(Place::At(Anchor::Top, CellSize, offset));
    }
}

void DailyRewardItem::Build(DailyRewardPage& owner) {
    // Needed before SetInfoShow, which takes its sprites and colours from the page.
    page = owner;
    SceneObject& cell = Object();
    background = AddSkin(cell, "Background", Place::Fill(), "plate");
    // From the bottom: the claim button, large enough to tap, the count, the reward and the day.
    itemBorder = AddSkin(cell, "ItemBorder", Place::Centered({150, 150}, {0, 45}), "well");
    icon = AddPicture(itemBorder->Object(), "Icon", Place::Centered({100, 100}));
    categoryIcon = AddPicture(itemBorder->Object(), "Category", Place::At(Anchor::BottomRight, {60, 60}, {-4, 4}));
    day = AddText(cell, "Day", Place::AlongTop(50, 0, 8), {}, Theme::Caption);
    count = AddText(cell, "Count", Place::At(Anchor::Bottom, {190, 40}, {0, 114}), {}, Theme::Headline(36));
    nonActive = AddSkin(cell, "NonActive", Place::Fill(), "plate");
    nonActive->Tint = Color::Hex(0x02040f, 0.62f);
    // Where the button was, with the check over the reward.
    done = AddText(cell, "Done", Place::At(Anchor::Bottom, {190, 60}, {0, 30}), "已领取",
                   Theme::Headline(36, Theme::Green));
    // The text's centre lies 60 above the cell's bottom, so 175 more gives 235, the height of the
    // reward's centre: 380 / 2 + 45.
    AddPicture(done->Object(), "Check", Place::Centered({88, 88}, {0, 175}), Theme::Icon("check"));
    // The negative padding lets the frame stand out by 10, which stays within the gaps of 18 and
    // 24 between cells.
    border = AddSkin(cell, "Border", Place::Fill(Padding::All(-10)), "focus_frame");
    claim = AddButton(cell, "Claim", Place::At(Anchor::Bottom, {176, 96}, {0, 12}), "领取", "button_gold");
}

void DailyRewardItem::SetInfoShow(int dayNumber, int number, StatusDailyReward newStatus, const SpriteRef& iconSprite,
                                  const SpriteRef& categorySprite, bool isSpecial, int widthIcon) {
    status = newStatus;
    day->SetText(fmt::format("第{}天", dayNumber));
    icon->Sprite = iconSprite;
    GameHelper::SetSizeFollowWidth(*icon, float(widthIcon));
    categoryIcon->Sprite = categorySprite;
    categoryIcon->Object().SetActive(categorySprite != nullptr);
    count->SetText(fmt::format("x{}", number));

    // Each case sets the done text, the button, the border and the shade, because a reused cell
    // still holds what its last status left.
    switch (status) {
    case StatusDailyReward::Claimed:
        ShowClaimed();
        break;
    case StatusDailyReward::CanClaim:
        done->Object().SetActive(false);
        SetButtonCanClaim(true);
        border->Object().SetActive(true);
        nonActive->Object().SetActive(false);
        break;
    case StatusDailyReward::WillClaim:
        done->Object().SetActive(false);
        SetButtonCanClaim(false);
        border->Object().SetActive(false);
        nonActive->Object().SetActive(false);
        break;
    }

    background->Sprite = isSpecial ? page->SpBackgroundSpecial : page->SpBackgroundNormal;
    border->Sprite = isSpecial ? page->SpBGBorderSpecial : page->SpBGBorderNormal;
    itemBorder->Sprite = isSpecial ? page->SpBorderItemSpecial : page->SpBorderItemNormal;
    day->Style.color = isSpecial ? page->ColorTextSpecial : page->ColorTextNormal;
}

void DailyRewardItem::SetButtonCanClaim(bool active) {
    // Cells are filled again on each showing, and without this the handlers would pile up and one
    // tap would run several.
    claim->OnClick.Clear();
    claim->Object().SetActive(true);
    claim->BtnSkin()->Sprite = active ? page->SpButtonActive : page->SpButtonNonActive;
    claim->SetInteractable(active);
    if (active)
        claim->OnClick.Add(this, [this] {
            if (UIManager::IsLockClick)
                return;
            page->Claim();
            // Empties OnClick, the signal that is running this handler, so it comes last.
            Claimed();
        });
}

void DailyRewardItem::ShowClaimed() {
    done->Object().SetActive(true);
    claim->OnClick.Clear();
    claim->Object().SetActive(false);
    border->Object().SetActive(false);
    nonActive->Object().SetActive(true);
}

void DailyRewardItem::Claimed() {
    status = StatusDailyReward::Claimed;
    ShowClaimed();
    IngameNotifiController::Instance->SetActiveNotifi(NotifiKey::DailyReward, false);

    UserDailyRewardInfor& calendar = Calendar();
    // The cell already looks claimed here, but a day that is no longer open pays nothing.
    if (!calendar.CheckCurDay())
        return;
    const DailyRewardInfor r = calendar.GetDailyRewardCurrent();
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    PopupAnnounce& announce = *UIManager::Instance->Announce;

    // Asked before paying, because giving the craft itself would make it owned.
    if (const std::optional<OwnedCraft> craft = OwnedCraftOf(r)) {
        const AllRewardType part = craft->isShip ? AllRewardType::ShipPart : AllRewardType::DronePart;
        player.GetAllRewardType(part, craft->id, PartsForOwnedCraft, ChangeCurrencyArea::DailyReward);
        announce.StartAnnounce({.Description = "恭喜你,获得新的进化碎片",
                                .Sprite = Theme::Picture(CraftRow(*craft).Icon),
                                .Number = PartsForOwnedCraft,
                                .ForeignImg = PartIcon(*craft)},
                               true);
        calendar.SetClaimed();
        calendar.SaveData();
        SavedCraft(*craft)->IsGetRewardUnlock = true;
        return;
    }

    // Goes by the order of the enum: types up to Fuel fly as icons from the cell, and later ones
    // get a popup.
    if (r.RewardType > AllRewardType::Fuel) {
        // For a skip item, ExtendId is the row in SkipItems, and the popup shows the wave at which
        // it starts a run.
        const std::string infor = r.RewardType == AllRewardType::SkipEndless
                                      ? std::to_string(EndlessData::Instance()->SkipItems.at(r.ExtendId).Wave)
                                      : std::string();
        announce.StartAnnounce(
            {.Description = "获取奖励", .Sprite = Theme::Picture(r.Icon), .Number = r.Quantity, .Infor = infor}, true);
    } else {
        // The cast needs both enums to number the currencies alike.
        EffectCurrency::Instance->IconFlow(icon->Position(), r.Quantity, TypeReward(int(r.RewardType)));
    }
    player.GetAllRewardType(r.RewardType, r.ExtendId, r.Quantity, ChangeCurrencyArea::DailyReward);
    calendar.SetClaimed();
    calendar.SaveData();
}
