/*
 * Shows one row of the shop and sells it, for gems, for a video or as a free claim. `OnAttach`
 * builds the parts for all three kinds once; `LoadItem` then binds a table row and shows the parts
 * that its kind needs, and may do so again whenever the pooled row is reused. Clicks look the row
 * up in the table by id and type, pay the player and celebrate. A video row also listens to a
 * countdown that locks it between videos, so a reused row must first let go of the old one.
 */
#include "economy/shop/shop_item.h"

#include "data/game_data.h"
#include "data/timers/local_count_down.h"
#include "economy/shop/coin_shop_page.h"
#include "engine/core/format.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/utilities/game_helper.h"
#include "platform/ads/ads_modify.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

#include <algorithm>

namespace {

// The flags double as factors, so a spent bonus multiplies by 1.
constexpr int BonusUsed = 1;
constexpr float AmountIconHeight = 53;
/// A row taller than its own height shows its picture larger, up to this much, and its amounts by half as much more.
constexpr float MostPictureScale = 1.4f;
// The amounts start at 14 + 190 + 10 = 214 from the left. On the right, the button takes 300 plus
// its margin of 28, which leaves 12 of the 340 as a gap.
constexpr float FrameSize = 190, FrameInset = 14, AmountsInset = FrameInset + FrameSize + 10, ButtonRoom = 340;
constexpr Color GemPriceColor = White;

std::string Amount(int value) {
    return Format("+{0:##,###}", value);
}

PlayerInfo& Player() {
    return GameData::Instance().PlayerInfo;
}

/// An amount with its currency's icon before it, centred as a whole.
ShopItem::EarnInfor AddEarn(SceneObject& parent, std::string name, const Place& place, const TextStyle& style) {
    // The fitter shrinks the label from its starting width of 300 to its text, so that the layout
    // centres icon and number as one group and not the icon beside an empty box.
    SceneObject& group =
        AddWidget<HorizontalLayout>(parent, std::move(name), place, LineOptions{.spacing = 10}).Object();
    ShopItem::EarnInfor earn;
    earn.Icon = AddPicture(group, "Icon", Place::Centered({AmountIconHeight, AmountIconHeight}));
    earn.Txt = AddText(group, "Text", Place::Centered({300, style.size + 12}), "", style);
    earn.Txt->Object().Add<ContentFitter>(Axes::Horizontal);
    return earn;
}

} // namespace

void ShopItem::OnAttach() {
    Widget::OnAttach();
    SceneObject& row = Object();
    row.Add<CanvasGroup>();
    // The whole row is clickable and shares the action and the lock of its visible button.
    _btnPanel = row.Add<ButtonAnimation>();
    _btnPanel->SizeScaleClick = 0.97f;
    _bg = AddSkin(row, "Bg", Place::Fill(), "plate");

    _frame = AddPicture(row, "Frame", Place::At(Anchor::Left, {FrameSize, FrameSize}, {FrameInset, 0}));
    _icon = AddPicture(_frame->Object(), "Icon", Place::Centered({168, 168}));

    // The plain amount sits in the middle until a first-buy bonus lifts the doubled one over it.
    _amounts = AddRect(row, "Amounts", Place::Fill({AmountsInset, 0, ButtonRoom, 0}));
    SceneObject& amounts = _amounts->Object();
    _bonusInfor = AddEarn(amounts, "Bonus", Place::Centered({420, 80}, {0, 30}), Theme::Headline(62, Theme::Gold));
    _originInfor = AddEarn(amounts, "Origin", Place::Centered({420, 70}), Theme::Headline(54));
    // A child of the label, anchored to both its ends, so it follows the number's width and also
    // its shift and scale in `SetActiveBonusSet`.
    _line =
        AddPicture(_originInfor.Txt->Object(), "Line", {{0, 0.45f}, {1, 0.45f}, Anchor::Center, {}, {16, 10}}).Object();
    _line->Get<Image>().Sprite = Theme::Picture("interface/shop/strike");
    // Lets the strike stretch to any length without growing thicker.
    _line->Get<Image>().PreserveAspect = false;

    _bonusTag = AddPicture(row, "BonusTag", Place::At(Anchor::TopLeft, {220, 68}, {-6, 16}),
                           Theme::Picture("interface/shop/bonus_tag"))
                    .Object();
    AddText(*_bonusTag, "Text", Place::Fill({10, 6, 30, 6}), "首购双倍", Theme::Headline(36));

    const Place button = Place::At(Anchor::Right, {300, 130}, {-28, 4});
    _btnBuyOther = AddButton(row, "Buy", button, "", "button_gold");
    SceneObject& buy = _btnBuyOther->Object();
    // The button's own label would lie over the price, video and countdown parts added below.
    if (SceneObject* text = buy.FindChild("Text"))
        text->SetActive(false);
    _gemSet = AddWidget<HorizontalLayout>(buy, "Gem", Place::Fill({0, 0, 0, 10}), LineOptions{.spacing = 8}).Object();
    AddPicture(*_gemSet, "Icon", Place::Centered({64, 64}), DataConfig::Instance().GemSprite);
    _txtPriceGem = AddText(*_gemSet, "Price", Place::Centered({160, 64}), "", Theme::Headline(54, GemPriceColor));
    _txtPriceGem->Object().Add<ContentFitter>(Axes::Horizontal);
    _videoIcon =
        AddWidget<HorizontalLayout>(buy, "Video", Place::Fill({0, 0, 0, 10}), LineOptions{.spacing = 10}).Object();
    AddPicture(*_videoIcon, "Icon", Place::Centered({72, 72}), DataConfig::Instance().AdsSprite);
    AddText(*_videoIcon, "Text", Place::Centered({120, 64}), "免费", Theme::Headline(50));
    _txtCd = AddText(buy, "Cd", Place::Fill({0, 0, 0, 10}), "", Theme::Headline(52));
    // Shares its place with the buy button; `LoadBtnBuy` shows one of the two.
    _btnFree = AddButton(row, "Claim", button, "领取", "button_green");
}

// Fits pictures and amounts to the row's height. At 1.2 times `Height` the frame becomes 228, the
// amounts start at 14 + 228 + 10 = 252 and grow by 1.1. At 1.6 times, the scale stops at 1.4 and
// the frame at 266. A row shorter than `Height` keeps scale 1. The result tells whether anything
// changed.
bool ShopItem::UpdateLayout() {
    const float scale = std::clamp(RectTrans().Size().y / Height, 1.0f, MostPictureScale);
    if (scale == _pictureScale)
        return false;
    // Stored before `FitIcon`, which reads it.
    _pictureScale = scale;
    // Pictures turn about their middle; the frame keeps its distance from the row's left edge.
    _frame->RectTrans().SetPlace(
        Place::At(Anchor::Left, Vec2(FrameSize * scale), {FrameInset, 0}).WithPivot(Anchor::Center));
    FitIcon();
    // The amounts keep clear of the larger picture.
    _amounts->SetPlace(Place::Fill({FrameInset + FrameSize * scale + 10, 0, ButtonRoom, 0}));
    _amounts->Object().SetLocalScale(1 + (scale - 1) / 2);
    return true;
}

// A fade still running from an earlier showing is stopped first, or it would fight the new one.
// The row stays invisible through the delay.
void ShopItem::Appear(float delay) {
    auto& group = Object().Get<CanvasGroup>();
    Tween::KillAll(group);
    group.Alpha = 0;
    WidgetTween::Fade(group, 1, 0.18f).Delay(delay);
}

void ShopItem::Celebrate() {
    SceneObject& icon = _icon->Object();
    Tween::KillAll(icon);
    // A pulse cut short by the next purchase leaves the icon enlarged, so it starts again from its
    // normal size.
    icon.SetLocalScale(1);
    Sequence(icon)
        .Append(Tween::Scale(icon, 1.2f, 0.1f).Ease(Ease::OutQuad))
        .Append(Tween::Scale(icon, 1, 0.25f).Ease(Ease::OutBack));
    if (EffectCurrency::Instance)
        EffectCurrency::Instance->IconFlow(Object().Position(), Row().Value, _type);
}

void ShopItem::Start() {
    // `BuyWithGems` raises this event after a payment, so the price's colour follows the balance.
    UpdateData->Add(this, &ShopItem::UpdateGem);
}

const std::vector<ShopCoinInfor>& ShopItem::Rows() const {
    switch (_type) {
    case TypeReward::Gem:
        return table->Gem;
    case TypeReward::Fuel:
        return table->Fule;
    default:
        return table->Coins;
    }
}

// `at` throws for an id outside the table, so callers need a loaded row; `UpdateGem` checks for
// that itself because an event can reach it earlier.
const ShopCoinInfor& ShopItem::Row() const {
    return Rows().at(std::size_t(_id));
}

std::vector<int>& ShopItem::Bonuses() const {
    return _type == TypeReward::Gem ? Player().BonusBuyGem() : Player().BonusBuyCoin();
}

// `lsInfor` must be the table's own list for `type`: it fills the row now, but later clicks read
// the values again through `Row()`.
void ShopItem::LoadItem(int id, TypeReward type, LocalCountDown& cd, const std::vector<ShopCoinInfor>& lsInfor,
                        std::vector<int>& lsBonus, const SpriteRef& frame, const SpriteRef& icon) {
    // A pooled row may come from another tab, whose wait it must no longer hear.
    ForgetCountDown();
    // Replaced only after `ForgetCountDown`, which unsubscribes from whatever countdown is still
    // held here. Id, type and table must also be set before the loading calls, since `UpdateGem`
    // looks up the row through them.
    _cd = cd;
    _id = id;
    _type = type;
    table = ShopCoinData::Instance();
    const ShopCoinInfor& infor = lsInfor.at(std::size_t(id));
    LoadSkin(infor, frame);
    LoadEarnInfor(infor, lsBonus, icon);
    LoadBtnBuy(infor);
}

void ShopItem::LoadSkin(const ShopCoinInfor& infor, const SpriteRef& frame) {
    const CoinShopPage* page = UIManager::Find<CoinShopPage>();
    const bool video = infor.BuyType == ShopCoinBuyType::Ads;
    // Without a shop page to supply the panels, the row falls back to the common plate.
    _bg->Sprite = page ? (video ? page->AdsPanel : page->NormalPanel) : Theme::Skin("plate");
    _frame->Sprite = frame;
    SetIcon(infor);
}

void ShopItem::SetIcon(const ShopCoinInfor& infor) {
    _icon->Sprite = Theme::Picture(infor.Icon);
    _icon->Object().SetActive(bool(_icon->Sprite));
    FitIcon();
}

// The pictures are drawn at the size at which a row of its own height shows them.
void ShopItem::FitIcon() {
    if (!_icon->Sprite)
        return;
    // Back to native size first, or the scale would pile up over repeated calls: a picture of 168
    // at scale 1.2 becomes 201.6, and a second pass would make it 241.9.
    _icon->SetNativeSize();
    _icon->RectTrans().SetSize(_icon->RectTrans().Size() * _pictureScale);
}

void ShopItem::LoadEarnInfor(const ShopCoinInfor& infor, const std::vector<int>& lsBonus, const SpriteRef& earnIcon) {
    // Fuel never doubles, and a video pays its plain amount, so neither may promise more.
    const bool offered = _id >= 0 && std::size_t(_id) < lsBonus.size() && lsBonus[std::size_t(_id)] != BonusUsed &&
                         _type != TypeReward::Fuel && infor.BuyType != ShopCoinBuyType::Ads;
    SetActiveBonusSet(offered);
    // Filled in even when no bonus is offered, since its group is hidden then. With a flag of 2
    // and a value of 500, "+1,000" stands over a struck-through "+500".
    _bonusInfor.Txt->SetText(Amount(Multiplier(lsBonus) * infor.Value));
    _originInfor.Txt->SetText(Amount(infor.Value));
    for (const EarnInfor* earn : {&_bonusInfor, &_originInfor}) {
        earn->Icon->Sprite = earnIcon;
        GameHelper::SetSizeFollowHeight(*earn->Icon, AmountIconHeight);
    }
}

// A list shorter than the table means a factor of 1, so a row without a flag pays its plain
// amount.
int ShopItem::Multiplier(const std::vector<int>& flags) const {
    return _id >= 0 && std::size_t(_id) < flags.size() ? flags[std::size_t(_id)] : 1;
}

void ShopItem::SetActiveBonusSet(bool isActive) {
    _bonusTag->SetActive(isActive);
    _line->SetActive(isActive);
    // The parent is the group made by `AddEarn`, so icon and number hide together.
    _bonusInfor.Txt->Object().Parent()->SetActive(isActive);
    auto& origin = _originInfor.Txt->Object().Parent()->Get<RectTransform>();
    // Moves the plain amount below the doubled one and shrinks it, or puts it back in the middle
    // at full size once the bonus is spent.
    origin.SetAnchoredPosition({0, isActive ? -42.0f : 0.0f});
    origin.Object().SetLocalScale(isActive ? 0.8f : 1.0f);
}

// Gives the button and the whole row the same action. While the interface is locked, a click is
// dropped before its sound.
void ShopItem::AddEventBtn(ButtonAnimation& btn, std::function<void()> action) {
    const auto guarded = [action = std::move(action)] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        action();
    };
    btn.OnClick.Add(this, guarded);
    _btnPanel->OnClick.Add(this, guarded);
}

void ShopItem::LoadBtnBuy(const ShopCoinInfor& infor) {
    for (ButtonAnimation* button : {_btnFree.Get(), _btnBuyOther.Get(), _btnPanel.Get()}) {
        button->OnClick.Clear();
        // A video row that waited leaves its buttons locked.
        button->SetInteractable(true);
    }
    // An Ads row also passes the `gemRow` test, which only rules out Free, so `video` has to be
    // asked first wherever the two differ.
    const bool video = infor.BuyType == ShopCoinBuyType::Ads;
    const bool gemRow = infor.BuyType != ShopCoinBuyType::Free;
    _btnFree->Object().SetActive(!video && !gemRow);
    _btnBuyOther->Object().SetActive(video || gemRow);
    _videoIcon->SetActive(video);
    _txtCd->Object().SetActive(video);
    _gemSet->SetActive(!video && gemRow);
    const DataConfig& theme = DataConfig::Instance();
    _btnBuyOther->BtnSkin()->Sprite = video ? theme.BtnActiveBlue : theme.BtnActiveYellow;
    if (video) {
        AddEventBtn(*_btnBuyOther, [this] { OnOtherClick(true); });
        SetBtnAds();
    } else if (gemRow) {
        AddEventBtn(*_btnBuyOther, [this] { OnOtherClick(false); });
        UpdateGem();
        _txtPriceGem->SetText(Format("{0}", infor.Price));
    } else {
        // Looks the row up at the click and does not keep the `infor` reference, which need not
        // outlive this call.
        AddEventBtn(*_btnFree, [this] { GrantFree(Row()); });
    }
}

void ShopItem::OnOtherClick(bool video) {
    if (!video)
        return BuyWithGems(Row());
    const VideoPlacement placement = _type == TypeReward::Coin  ? VideoPlacement::ShopCoins
                                     : _type == TypeReward::Gem ? VideoPlacement::ShopGems
                                                                : VideoPlacement::ShopOther;
    // Nothing is paid here; the reward waits for the callback.
    AdsModify::ShowRewardVideo(placement, {this, &ShopItem::OnVideoCompleted});
}

void ShopItem::BuyWithGems(const ShopCoinInfor& infor) {
    PlayerInfo& player = Player();
    // Pays first: when this fails, nothing is granted and the bonus stays untouched.
    if (!player.UseGem(int(infor.Price), ChangeCurrencyArea::Shop, false)) {
        UIManager::Instance->Announce->StartAnnounce("钻石不足", TypeReward::Gem, true);
        return;
    }
    if (_type == TypeReward::Coin) {
        // The factor must be read before `CheckBonusBuy`, which may change the flag. Its callback
        // then shows or hides the bonus parts.
        player.AddGold(infor.Value * Multiplier(player.BonusBuyCoin()), ChangeCurrencyArea::Shop);
        player.CheckBonusBuy(_id, player.BonusBuyCoin(), [this](bool shown) { SetActiveBonusSet(shown); });
    } else if (_type == TypeReward::Fuel) {
        player.AddFuel(infor.Value);
    }
    Celebrate();
    UpdateData->Raise();
}

void ShopItem::GrantFree(const ShopCoinInfor& infor) {
    PlayerInfo& player = Player();
    player.AddGem(infor.Value * Multiplier(player.BonusBuyGem()), ChangeCurrencyArea::Shop);
    player.CheckBonusBuy(_id, player.BonusBuyGem(), [this](bool shown) { SetActiveBonusSet(shown); });
    Celebrate();
}

// Pays the plain value without the bonus factor, as `LoadEarnInfor` promises for video rows. The
// countdown is started before its time is shown, and the row is locked at once instead of on the
// first tick.
void ShopItem::OnVideoCompleted() {
    const ShopCoinInfor& infor = Row();
    Player().GetAllRewardType(ToAllReward(), 0, infor.Value, ChangeCurrencyArea::Shop);
    Celebrate();
    _cd->StartCountDown(true);
    SetBtnAds(DataConfig::Instance().BtnDeactiveGray, false, false);
    WatchCountDown();
    ShowCountDown();
}

// Settles the state of a freshly loaded video row: open if the wait is over, otherwise locked with
// the remaining time already in place before the first tick.
void ShopItem::SetBtnAds() {
    _cd->StartCountDown(false);
    const DataConfig& theme = DataConfig::Instance();
    if (_cd->Done()) {
        SetBtnAds(theme.BtnActiveBlue, true, true);
    } else {
        SetBtnAds(theme.BtnDeactiveGray, false, false);
        ShowCountDown();
    }
    WatchCountDown();
}

// Both buttons are locked together, since the row runs the same action as its button. Video icon
// and countdown share one place, so exactly one of them is shown.
void ShopItem::SetBtnAds(const SpriteRef& btnSkin, bool interactable, bool activeVideo) {
    _btnBuyOther->BtnSkin()->Sprite = btnSkin;
    _btnBuyOther->SetInteractable(interactable);
    _btnPanel->SetInteractable(interactable);
    _videoIcon->SetActive(activeVideo);
    _txtCd->Object().SetActive(!activeVideo);
}

// `Add` keeps one of each method of an owner, so showing the tab again adds nothing.
void ShopItem::WatchCountDown() {
    _cd->OnTick.Add(this, &ShopItem::ShowCountDown);
    _cd->OnComplete.Add(this, &ShopItem::OnCountDownDone);
}

void ShopItem::OnCountDownDone() {
    SetBtnAds(DataConfig::Instance().BtnActiveBlue, true, true);
}

// Without this, a row reused for a gem price would still get the end of the old wait, turn blue
// and show the video icon. A row that has never been loaded has no countdown yet.
void ShopItem::ForgetCountDown() {
    if (!_cd)
        return;
    _cd->OnTick.RemoveAll(this);
    _cd->OnComplete.RemoveAll(this);
}

void ShopItem::ShowCountDown() {
    _txtCd->SetText(_cd->GetTime());
}

void ShopItem::UpdateGem() {
    // The event may arrive before the first `LoadItem`, when there is no table. The cast makes a
    // negative id huge, so this one test rejects it too.
    if (!table || std::size_t(_id) >= Rows().size())
        return;
    const ShopCoinInfor& infor = Row();
    // These rows cost no gems, and the skin of a video button belongs to its countdown.
    if (infor.BuyType == ShopCoinBuyType::Ads || infor.BuyType == ShopCoinBuyType::Free)
        return;
    const DataConfig& theme = DataConfig::Instance();
    const bool affordable = Player().CheckGem(double(infor.Price));
    _btnBuyOther->BtnSkin()->Sprite = affordable ? theme.BtnActiveYellow : theme.BtnDeactiveGray;
    _txtPriceGem->Tint = affordable ? GemPriceColor : theme.ColorLevelCantPlay;
}

AllRewardType ShopItem::ToAllReward() const {
    switch (_type) {
    case TypeReward::Coin:
        return AllRewardType::Coin;
    case TypeReward::Gem:
        return AllRewardType::Gem;
    default:
        return AllRewardType::Fuel;
    }
}
