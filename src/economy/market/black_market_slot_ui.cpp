/*
 * Draws one slot of the market from the saved record and turns a press of its button into a
 * purchase. SetSlot picks the offer the record names and shows either the goods or the lock, with
 * the price that applies. A press goes from OnBuyClicked to one of two payment paths, depending on
 * whether ads are enabled, and a price in videos is settled later in OnVideoWatched. All of them
 * end in Grant, which gives the goods and marks the slot sold, or in Unlock, which opens the slot
 * and draws its offer. Init must have built the widgets before SetSlot runs.
 */
#include "economy/market/black_market_slot_ui.h"

#include "battle/game_config.h"
#include "data/game_data.h"
#include "economy/market/black_market_page.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/utilities/game_helper.h"
#include "platform/ads/ads_modify.h"
#include "platform/sound/sound_controller.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

namespace {

// SetSlot fits the same icon to one width or the other, as the lock picture is shown larger than
// the goods.
constexpr float ItemWidth = 160, LockWidth = 210;
/// Where the goods stand, above the slot's middle.
constexpr Vec2 Display{0, 78};

void Play(const char* clip) {
    SoundController::PlaySoundEffect(Assets::Get<AudioClip>(clip), 1);
}

SpriteRef Art(std::string_view name) {
    return Theme::Picture(fmt::format("interface/market/{}", name));
}

BlackMarketSlotData& Market() {
    return GameData::Instance().BlackMarketSlotData;
}

bool AdsEnabled() {
    return GameConfig::Instance().IsAdsEnable;
}

} // namespace

void BlackMarketSlotUI::OnAttach() {
    Widget::OnAttach();
    Init();
}

void BlackMarketSlotUI::Init() {
    SceneObject& slot = Object();
    _frame = AddWidget<Image>(slot, "Frame", Place::Fill(), Art("slot"));
    _frame->BlocksPointer = false;
    _spot = AddPicture(slot, "Spot", Place::Centered({300, 300}, Display), Art("spot"));
    _spot->Additive = true;
    // The window's light breathes, each slot a little out of step with the next.
    WidgetTween::Fade(*_spot, 0.55f, 1.6f)
        .Ease(Ease::InOutSine)
        .Loops(Forever, Loop::Yoyo)
        .Delay(0.4f * float(slot.Parent() ? slot.Parent()->ChildCount() : 0));
    _itemIcon = AddPicture(slot, "Icon", Place::Centered({ItemWidth, ItemWidth}, Display));
    _txtLocked = AddText(slot, "txtLocked", Place::Centered({290, 50}, {0, -82}), "解锁货架", Theme::Hint);
    _txtItemNum = AddText(slot, "txtNum", Place::Centered({290, 60}, {0, -82}), "", Theme::Headline(50));

    _itemCategory = AddWidget<Image>(slot, "Category", Place::At(Anchor::Top, {236, 62}, {0, -14}), Art("tag"));
    _itemCategory->BlocksPointer = false;
    _txtCategory = AddText(_itemCategory->Object(), "Text", Place::Fill({24, 0, 24, 6}), "", Theme::Headline(34));

    // The coin and the empty caption are there to start with; SetBtnShow replaces both as soon as
    // SetSlot runs.
    _btnBuy = AddButton(slot, "btnBuy", Place::At(Anchor::Bottom, {282, 116}, {0, 26}), "", "button_gold",
                        DataConfig::Instance().CoinSprite);
    SceneObject& button = _btnBuy->Object();
    _currencyIcon = button.FindChild("Icon")->Get<Image>();
    _currencyIcon->RectTrans().SetSize({50, 50});
    // Found under the button's own name for it first and renamed after, since the look-up goes by
    // name.
    SceneObject& price = *button.FindChild("Text");
    price.Name = "txtNumber";
    _txtCurrencyNum = price.Get<Label>();
    _btnBuy->OnClick.Add(this, &BlackMarketSlotUI::OnBuyClicked);

    // Over all the rest, so that a sold slot takes no taps.
    _soldPanel =
        AddWidget<Image>(slot, "SoldPanel", Place::Fill(Padding::All(8)), Color::Hex(0x02040f, 0.62f)).Object();
    // DoSold finds the stamp again by this name, so the two must change together.
    SceneObject& stamp = AddPicture(*_soldPanel, "Stamp", Place::Centered({250, 250}, {0, 30}), Art("stamp")).Object();
    stamp.SetLocalRotation(12);
    AddText(stamp, "Text", Place::Centered({220, 80}), "已售出", Theme::Headline(54, Color::Hex(0xff5a4a)));
    _soldPanel->SetActive(false);
}

std::pair<std::string, Color> BlackMarketSlotUI::CategoryOf(AllRewardType type) {
    switch (type) {
    case AllRewardType::Coin:
    case AllRewardType::Gem:
    case AllRewardType::Fuel:
        return {"资源", Color::Hex(0xffc43a)};
    case AllRewardType::Box:
        return {"宝箱", Color::Hex(0x4cb4ff)};
    case AllRewardType::ShipPart:
        return {"战机碎片", Color::Hex(0xc484ff)};
    case AllRewardType::DronePart:
        return {"僚机碎片", Color::Hex(0xc484ff)};
    case AllRewardType::Ship:
        return {"战机", Color::Hex(0xff7a4c)};
    case AllRewardType::Drone:
        return {"僚机", Color::Hex(0xff7a4c)};
    // Kinds without a case of their own share this green mark, so a new reward type shows as a
    // general item until it is given one.
    default:
        return {"道具", Color::Hex(0x3fd672)};
    }
}

// Can be called at any time and as often as needed: it sets everything that differs between a
// locked, an open and a sold slot, so nothing of the former state stays visible. The record says
// which entry of the slot's own list is on offer, and the table holds that entry.
void BlackMarketSlotUI::SetSlot(int id) {
    _id = id;
    const auto table = BlackMarketData::Instance();
    const BlackMarketSlot& slot = table->Slot.at(std::size_t(id));
    const BlackMarketSlotData& record = Market();
    const BlackMarketSlotInfor& infor = slot.SlotInfor.at(std::size_t(record.GetSlotInforId(id)));
    const bool isUnlock = record.CheckUnlock(id);

    if (isUnlock) {
        _itemIcon->Sprite = Theme::Picture(infor.ItemIcon);
        GameHelper::SetSizeFollowWidth(*_itemIcon, ItemWidth);
        // An amount of 0 or less leaves the line blank, so that goods without a count do not read
        // "x0".
        _txtItemNum->SetText(infor.ItemNum > 0 ? fmt::format("x{}", infor.ItemNum) : "");
        const auto [category, color] = CategoryOf(infor.ItemType);
        _txtCategory->SetText(category);
        _itemCategory->Tint = color;
    } else {
        _itemIcon->Sprite = page.LockSprite;
        GameHelper::SetSizeFollowWidth(*_itemIcon, LockWidth);
        _txtItemNum->SetText("");
    }
    // The category keeps its former text and colour while locked, which does no harm as it is
    // hidden here; unlocking sets both before showing it.
    _itemCategory->Object().SetActive(isUnlock);
    _txtLocked->Object().SetActive(!isUnlock);
    _spot->Tint = isUnlock ? White : Color::Hex(0x7a86a8, 0.5f);
    _frame->Tint = isUnlock ? White : Color::Hex(0xa8b4d0);

    SetBtn(infor, slot, record.GetAdsWatched(id), isUnlock);
    _soldPanel->SetActive(record.GetSold(id));
}

// Two choices decide the price: ads on or off picks the set of fields, and locked or unlocked
// picks between the slot's unlocking price and the offer's. BuyWhenAdsEnable and BuyWhenAdsDisable
// make the same choices when charging, so a change here must be made there too, or the button
// would show one price and take another.
void BlackMarketSlotUI::SetBtn(const BlackMarketSlotInfor& infor, const BlackMarketSlot& slot, int adsWatched,
                               bool isUnlock) {
    _btnBuy->Object().SetActive(!Market().GetSold(_id));
    AllCurrency currency = AllCurrency::Coin;
    int number = 0;
    if (AdsEnabled()) {
        currency = isUnlock ? infor.CurrencyType : slot.UnlockCurrency;
        number = isUnlock ? infor.CurrencyNum : slot.UnlockNum;
    } else {
        currency = isUnlock ? infor.NoAdsCurrencyType : slot.NoAdsUnlockCurrency;
        number = isUnlock ? infor.NoAdsCurrencyNum : slot.NoAdsUnlockNum;
    }
    const DataConfig& theme = DataConfig::Instance();
    const bool isCoin = currency == AllCurrency::Coin;
    // A price in videos shows progress: with 1 watched of 3 the button reads "1/3". Coins and gems
    // show the bare number, such as "500".
    const std::string text = currency == AllCurrency::Ads && AdsEnabled() ? fmt::format("{}/{}", adsWatched, number)
                                                                          : fmt::format("{}", number);
    SetBtnShow(isCoin ? theme.BtnActiveYellow : theme.BtnActiveBlue, GetCurrencyIcon(currency), text,
               isCoin ? theme.DolarColor : theme.BlueTxtColor);
}

void BlackMarketSlotUI::SetBtnShow(const SpriteRef& btnSkin, const SpriteRef& currencyIcon,
                                   const std::string& txtCurrencyNum, Color color) {
    _btnBuy->BtnSkin()->Sprite = btnSkin;
    _currencyIcon->Sprite = currencyIcon;
    // Fitted again after each change of picture, since the icons need not share the same
    // proportions.
    GameHelper::SetSizeFollowWidth(*_currencyIcon, 50);
    _txtCurrencyNum->SetText(txtCurrencyNum);
    _txtCurrencyNum->Tint = color;
}

SpriteRef BlackMarketSlotUI::GetCurrencyIcon(AllCurrency cur) {
    const DataConfig& theme = DataConfig::Instance();
    switch (cur) {
    case AllCurrency::Coin:
        return theme.CoinSprite;
    case AllCurrency::Ads:
        return theme.AdsSprite;
    // Whatever is neither coins nor videos is taken as gems, in the same way as in Pay.
    default:
        return theme.GemSprite;
    }
}

// The offer and the lock are read from the record at the moment of the press, not remembered from
// the last SetSlot, so the player pays for what the record holds now.
void BlackMarketSlotUI::OnBuyClicked() {
    if (UIManager::IsLockClick || Market().GetSold(_id))
        return;
    ClickSound();
    const auto table = BlackMarketData::Instance();
    const BlackMarketSlot& slot = table->Slot.at(std::size_t(_id));
    const BlackMarketSlotInfor& infor = slot.SlotInfor.at(std::size_t(Market().GetSlotInforId(_id)));
    const bool isUnlock = Market().CheckUnlock(_id);
    if (AdsEnabled())
        BuyWhenAdsEnable(infor, slot, isUnlock);
    else
        BuyWhenAdsDisable(infor, slot, isUnlock);
}

// Every currency but coins is charged as gems. A price in videos must therefore be turned aside
// before this is called, as BuyWhenAdsEnable does.
bool BlackMarketSlotUI::Pay(AllCurrency currency, int number) {
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    // The market's prices are its own: a VIP pays them too.
    if (currency == AllCurrency::Coin)
        return player.UseGold(number, ChangeCurrencyArea::BlackMarket, false, "");
    return player.UseGem(number, ChangeCurrencyArea::BlackMarket, false, "");
}

void BlackMarketSlotUI::BuyWhenAdsEnable(const BlackMarketSlotInfor& infor, const BlackMarketSlot& slot,
                                         bool isUnlock) {
    const AllCurrency currency = isUnlock ? infor.CurrencyType : slot.UnlockCurrency;
    // Nothing is given at the press. Each press shows one video, and OnVideoWatched counts it and
    // decides whether the price has been met.
    if (currency == AllCurrency::Ads) {
        AdsModify::ShowRewardVideo(VideoPlacement::BlackMarketSlot, {this, &BlackMarketSlotUI::OnVideoWatched});
        return;
    }
    if (!Pay(currency, isUnlock ? infor.CurrencyNum : slot.UnlockNum)) {
        const bool isCoin = currency == AllCurrency::Coin;
        UIManager::Instance->Announce->StartAnnounce(isCoin ? "金币不足" : "钻石不足",
                                                     isCoin ? TypeReward::Coin : TypeReward::Gem, true);
        return;
    }
    // One payment does one thing: on a locked slot it opens the lock, and the offer behind it then
    // has to be bought with a second one.
    if (isUnlock)
        Grant(infor);
    else
        Unlock();
}

// The same course on the NoAds prices, with no branch for videos: the price is paid at once or
// nothing happens.
void BlackMarketSlotUI::BuyWhenAdsDisable(const BlackMarketSlotInfor& infor, const BlackMarketSlot& slot,
                                          bool isUnlock) {
    const AllCurrency currency = isUnlock ? infor.NoAdsCurrencyType : slot.NoAdsUnlockCurrency;
    if (!Pay(currency, isUnlock ? infor.NoAdsCurrencyNum : slot.NoAdsUnlockNum))
        return;
    if (isUnlock)
        Grant(infor);
    else
        Unlock();
}

// The slot is read again at the end of the video: it is the state then that the video counts towards.
void BlackMarketSlotUI::OnVideoWatched() {
    BlackMarketSlotData& record = Market();
    if (record.GetSold(_id))
        return;
    const auto table = BlackMarketData::Instance();
    const BlackMarketSlot& slot = table->Slot.at(std::size_t(_id));
    const BlackMarketSlotInfor& infor = slot.SlotInfor.at(std::size_t(record.GetSlotInforId(_id)));
    const bool isUnlock = record.CheckUnlock(_id);
    // Recorded before the count is read, so that this video is included. With 3 needed and 1
    // watched before, the count becomes 2, the button reads "2/3" and the method stops there; the
    // next video makes 3 and goes on to Grant or Unlock.
    record.WatchAds(_id);
    const int watched = record.GetAdsWatched(_id);
    const int needed = isUnlock ? infor.CurrencyNum : slot.UnlockNum;
    if (watched < needed) {
        _txtCurrencyNum->SetText(fmt::format("{}/{}", watched, needed));
        return;
    }
    if (isUnlock)
        Grant(infor);
    else
        Unlock();
}

void BlackMarketSlotUI::Grant(const BlackMarketSlotInfor& infor) {
    GameData::Instance().PlayerInfo.GetAllRewardType(infor.ItemType, infor.ItemExtendId, infor.ItemNum,
                                                     ChangeCurrencyArea::BlackMarket);
    // Icons fly to the currency display for the kinds up to Fuel in the enum. The cast needs those
    // first values to stand for the same things in both enums, so neither order may change alone.
    if (infor.ItemType <= AllRewardType::Fuel && EffectCurrency::Instance)
        EffectCurrency::Instance->IconFlow(_itemIcon->Object().Position(), infor.ItemNum, TypeReward(infor.ItemType));
    DoSold(0.5f, 20);
}

void BlackMarketSlotUI::Unlock() {
    // The record is changed first because SetSlot reads it: drawn before that, the slot would
    // still show its lock.
    Market().UnlockSlot(_id);
    Play("Effects/MarketUnlock");
    SetSlot(_id);
    Restock(0);
}

void BlackMarketSlotUI::Restock(float delay) {
    SceneObject& icon = _itemIcon->Object();
    // A growth still running from an earlier call would fight the new one over the scale, so it is
    // ended first. The scale then goes to 0 at once, not after the delay, which keeps the new
    // goods hidden until their turn comes.
    Tween::KillAll(icon);
    icon.SetLocalScale(0);
    Tween::Scale(icon, 1, 0.4f).Ease(Ease::OutBack).Delay(delay);
}

void BlackMarketSlotUI::DoSold(float time, float size) {
    _btnBuy->Object().SetActive(false);
    _soldPanel->SetActive(true);
    // From here on GetSold is what keeps the slot shut: OnBuyClicked and OnVideoWatched both turn
    // back on it, and SetSlot shows the sold panel again from it.
    Market().Sold(_id);
    Play("Effects/MarketSold");
    Tween::Shake(Object(), size, time, 10, 90);
    SceneObject& stamp = *_soldPanel->FindChild("Stamp");
    // The stamp starts at 1.8 times its size and drops to normal in a quarter of a second, as if
    // pressed onto the slot.
    stamp.SetLocalScale(1.8f);
    Tween::Scale(stamp, 1, 0.25f).Ease(Ease::InQuad);
}
