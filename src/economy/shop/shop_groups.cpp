/*
 * Builds shop tiles from table rows and carries out the purchase when one is clicked. A group
 * makes its first tile when attached; its `Init` adds the rest and gives each tile its row through
 * `SetInfor`, which fills the labels and binds the click. A click that goes through ends in
 * `ExchangeSuccess`, which pays the player and then updates the first-buy bonus. Sale settings,
 * the connection and the gem balance are read from shared state each time a tile is refreshed. The
 * special pack tile stands apart and only displays its pack.
 */
#include "economy/shop/shop_groups.h"

#include "data/game_data.h"
#include "engine/core/format.h"
#include "framework/config/settings.h"
#include "framework/utilities/networks.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

#include <limits>

namespace {

constexpr Color GemPriceColor = White;
/// This row is never on sale.
constexpr int NeverOnSale = 4;

PlayerInfo& Player() {
    return GameData::Instance().PlayerInfo;
}

// Thousands are grouped, so 12500 reads "+12,500".
std::string Amount(int value) {
    return Format("+{0:##,###}", value);
}

} // namespace

// --- Group tile -------------------------------------------------------------------------------------------------

void ShopCoinItem::OnAttach() {
    Widget::OnAttach();
    SceneObject& tile = Object();
    // `Init` looks up "Icon", "Text", "BtnBuy" and "BtnBuy/Bound/Text" by these names, so a part
    // renamed here must be renamed there too.
    AddSkin(tile, "Bg", Place::Fill(), "plate");
    AddPicture(tile, "Icon", Place::Centered({168, 168}, {0, 60}));
    AddText(tile, "Text", Place::AlongTop(60, 20, 10), "", Theme::Headline(44));
    Bonus = AddPicture(tile, "Bonus", Place::AlongTop(110, 10, 10)).Object();
    TxtBonus = AddText(*Bonus, "New", Place::AlongTop(56), "", Theme::Headline(48, Theme::Gold));
    TxtOldNumber = AddText(*Bonus, "Old", Place::AlongBottom(44), "", Theme::Headline(36, Theme::Mist));
    AddPicture(TxtOldNumber->Object(), "Line", Place::Fill({40, 16, 40, 16}), Theme::Picture("interface/shop/strike"));
    // Hidden until `SetBonus` finds that the first-buy bonus still applies.
    Bonus->SetActive(false);

    ButtonAnimation& buy = AddButton(tile, "BtnBuy", Place::AlongBottom(110, 16, 20), "", "button_gold");
    SceneObject& bound = AddRect(buy.Object(), "Bound", Place::Fill()).Object();
    AddText(bound, "Text", Place::Fill({20, 0, 20, 10}), "", Theme::Headline(48));
    // The whole tile is a button as well, and `SetupButtonBuy` gives it the same action as the buy
    // button.
    btnSideBuy = tile.Add<ButtonAnimation>();

    _salePack = AddPicture(tile, "Sale", Place::At(Anchor::TopRight, {150, 56}, {6, 10}),
                           Theme::Picture("interface/shop/bonus_tag"))
                    .Object();
    _txtSale = AddText(*_salePack, "Text", Place::Fill({10, 4, 20, 4}), "", Theme::Headline(34));
    _saleTxtSet = AddRect(tile, "SalePrice", Place::AlongBottom(40, 128, 20)).Object();
    _txtOldPrice = AddText(*_saleTxtSet, "Old", Place::Fill({0, 0, 0.5f, 0}), "", Theme::Hint);
    _txtSaleOffPrice = AddText(*_saleTxtSet, "New", Place::Fill(), "", Theme::Plain(34, Theme::Gold));
    _salePack->SetActive(false);
    _saleTxtSet->SetActive(false);
    // Comes last because it searches for children that the lines above create.
    Init();
}

void ShopCoinItem::Init() {
    Icon = Object().FindChild("Icon")->Get<Image>();
    TextContent = Object().FindChild("Text")->Get<Label>();
    btnBuy = Object().FindChild("BtnBuy")->Get<ButtonAnimation>();
    TextPrice = Object().FindChild("BtnBuy/Bound/Text")->Get<Label>();
    _btnImage = btnBuy->Object().Get<Image>();
}

// May be called again with another row. Until the first call `hasInfor` is false, and `Start` and
// `OnEnable` leave the tile's contents alone.
void ShopCoinItem::SetInfor(const ShopCoinInfor& infor) {
    _infor = infor;
    hasInfor = true;
    SetupUi();
}

// `min()` of a float is its smallest positive normal value, not its most negative one. A price of
// 0 therefore counts as a video, while 0.5 does not.
bool ShopCoinItem::IsVideo() const {
    return _infor.Price < std::numeric_limits<float>::min();
}

void ShopCoinItem::SetupUi() {
    const bool isVideo = IsVideo();
    SetupInfoShow(isVideo);
    if (btnBuy)
        SetupButtonBuy(isVideo);
}

void ShopCoinItem::Start() {
    if (!hasInfor)
        return;
    if (_infor.BuyType == ShopCoinBuyType::Gem)
        UpdateGem();
    SetBonus();
}

// Sale and connection may have changed while the tile was hidden, so both are read again here.
void ShopCoinItem::OnEnable() {
    Widget::OnEnable();
    if (!hasInfor)
        return;
    if (_infor.BuyType == ShopCoinBuyType::Gem)
        UpdateGem();
    SetupInfoShow(IsVideo());
}

void ShopCoinItem::UpdateGem() {
    if (!btnBuy)
        btnBuy = Object().FindChild("BtnBuy")->Get<ButtonAnimation>();
    const DataConfig& theme = DataConfig::Instance();
    const bool affordable = Player().CheckGem(double(_infor.Price));
    btnBuy->BtnSkin()->Sprite = affordable ? theme.BtnActiveYellow : theme.BtnDeactiveGray;
    TextPrice->Tint = affordable ? _canBuyColor : _cantBuyColor;
}

// `GetFirstTimeBonus` is handed the bonus object, and whether that object is active afterwards
// decides what the tile shows. For a coin row worth 500 with the bonus on, "+500" goes into the
// struck-through label and "+1,000" above it, and the plain amount is hidden. Fuel has no
// first-buy bonus and keeps its plain amount.
void ShopCoinItem::SetBonus() {
    if (_type == TypeReward::Coin)
        PlayerInfo::GetFirstTimeBonus(Id, Player().BonusBuyCoin(), Bonus.Get());
    else if (_type == TypeReward::Gem)
        PlayerInfo::GetFirstTimeBonus(Id, Player().BonusBuyGem(), Bonus.Get());
    if (Bonus && Bonus->ActiveSelf() && _type != TypeReward::Fuel) {
        TxtOldNumber->SetText(Amount(_infor.Value));
        TxtBonus->SetText(Amount(2 * _infor.Value));
        TextContent->Object().SetActive(false);
    }
}

// Sale parts appear only with a connection, during a sale, and for ids other than `NeverOnSale`.
// The choices are gathered in two flags and applied together at the end, so that a tile that was
// on sale loses its badge when it is refreshed after the sale.
void ShopCoinItem::SetupInfoShow(bool isVideo) {
    Icon->Sprite = Theme::Picture(_infor.Icon);
    if (Icon->Sprite)
        Icon->SetNativeSize();
    TextContent->SetText(Amount(_infor.Value));
    const bool free = _infor.BuyType == ShopCoinBuyType::Free;
    const std::string price = Format("{0}", _infor.Price);
    const OfferSettings& offers = Settings::Current().Offers;
    bool priceShown = true, saleShown = false;
    if (Brantle::Common::Networks::IsInternetConnection()) {
        if (offers.IsHasSale && Id != NeverOnSale) {
            saleShown = true;
            // A free row on sale gives up its price label; a gem row keeps it beside the sale
            // parts.
            priceShown = !free;
            if (free && _type != TypeReward::Fuel)
                _txtSale->SetText((_type == TypeReward::Coin ? offers.SaleCoin : offers.SaleGem).value_or("") + "%");
        }
        if (!free)
            TextPrice->SetText(price);
    } else {
        TextPrice->SetText(isVideo ? "" : "$ " + price);
    }
    TextPrice->Object().SetActive(priceShown);
    _salePack->SetActive(saleShown);
    _saleTxtSet->SetActive(saleShown);
    TextPrice->Tint = free ? DataConfig::Instance().DolarColor : GemPriceColor;
}

void ShopCoinItem::SetupButtonBuy(bool isVideo) {
    // The old action holds the `isVideo` of the row it was made for, so it has to go before the
    // new one is added.
    btnBuy->OnClick.Clear();
    btnSideBuy->OnClick.Clear();
    // `isVideo` is fixed when the action is made, but `_infor` is read at the click, so an amount
    // changed by `SetNewValue` is what gets paid out. Gold and Ads rows, and rows priced at zero,
    // do nothing here.
    const auto action = [this, isVideo] {
        if (isVideo || _infor.BuyType == ShopCoinBuyType::Gold || _infor.BuyType == ShopCoinBuyType::Ads)
            return;
        if (_infor.BuyType == ShopCoinBuyType::Free)
            return ExchangeSuccess(false);
        // As in the shop itself, the VIP discount does not apply.
        if (Player().UseGem(int(_infor.Price), ChangeCurrencyArea::Shop, false)) {
            // The payment lowered the balance, so this row may no longer be affordable.
            UpdateGem();
            ExchangeSuccess(false);
        } else {
            UIManager::Instance->Announce->StartAnnounce("Not enough " + std::string(EnumName(_infor.BuyType)),
                                                         TypeReward::Gem, true);
        }
    };
    btnBuy->OnClick.Add(this, action);
    btnSideBuy->OnClick.Add(this, action);
}

// The flags serve directly as factors: with {2, 1}, id 0 pays double and id 1 pays the plain
// amount. An id outside the list also pays plain. The sign is tested before the cast, which would
// turn a negative id into a huge index.
int ShopCoinItem::Multiplier(const std::vector<int>& flags) const {
    return Id >= 0 && std::size_t(Id) < flags.size() ? flags[std::size_t(Id)] : 1;
}

void ShopCoinItem::ExchangeSuccess(bool /*isVideo*/) {
    PlayerInfo& player = Player();
    if (_type == TypeReward::Fuel) {
        player.AddFuel(_infor.Value);
    } else {
        // A reference, so that `CheckBonusBuy` works on the player's own list and not on a copy.
        std::vector<int>& flags = _type == TypeReward::Gem ? player.BonusBuyGem() : player.BonusBuyCoin();
        // The factor is read before `CheckBonusBuy`, which may change the flags; the other way
        // round, the first purchase could lose its doubling.
        const int amount = _infor.Value * Multiplier(flags);
        if (_type == TypeReward::Gem)
            player.AddGem(amount, ChangeCurrencyArea::Shop);
        else
            player.AddGold(amount, ChangeCurrencyArea::Shop);
        player.CheckBonusBuy(Id, flags, Bonus.Get());
        // Brings back the plain amount that `SetBonus` hid.
        TextContent->Object().SetActive(true);
    }
    // The effect is optional; the purchase is already complete without it.
    if (EffectCurrency::Instance)
        EffectCurrency::Instance->IconFlow(Object().Position(), _infor.Value, _type);
}

// Changes what the next click grants as well as the text, since the click action reads the amount
// from `_infor`.
void ShopCoinItem::SetNewValue(int newValue) {
    _infor.Value = newValue;
    TextContent->SetText(Format("Get free {0}", newValue));
}

void ShopCoinItem::SetSale() {
    const OfferSettings& offers = Settings::Current().Offers;
    if (offers.SaleCoin == "" && offers.SaleGem == "")
        return _salePack->SetActive(false);
    if (_type == TypeReward::Fuel)
        return _salePack->SetActive(false);
    _txtSale->SetText(Format("{0}%", (_type == TypeReward::Coin ? offers.SaleCoin : offers.SaleGem).value_or("")));
}

// --- Group ------------------------------------------------------------------------------------------------------

void ShopGroupBase::OnAttach() {
    Widget::OnAttach();
    Object().Add<HorizontalLayout>(LineOptions{.spacing = 16});
    // Copied to a local so that the template's builder holds the value itself and not a pointer to
    // this group.
    const TypeReward kind = type;
    tile = Template::Make("Tile", [kind](SceneObject& object) {
        object.Add<RectTransform>(Place::Centered({320, 440}));
        object.Add<ShopCoinItem>(kind);
    });
    // The first tile exists from here on, which is why `Init` starts adding at 1.
    ItemPrefab = tile->Instantiate(&Object()).Get<ShopCoinItem>();
}

// For three rows this adds two tiles to the one from `OnAttach`, then hands out the rows in child
// order. Each call adds tiles to those already there, so it suits one call per group. With no
// rows, the first tile stays and gets no data.
void ShopGroupBase::Init(const std::vector<ShopCoinInfor>& data) {
    SceneObject& parent = *ItemPrefab->Object().Parent();
    const int n = int(data.size());
    for (int i = 1; i < n; ++i)
        tile->Instantiate(&parent);
    const std::vector<SceneObject*> children = parent.Children();
    for (int i = 0; i < n && i < int(children.size()); ++i) {
        // A child without a tile is passed over, but its row is used up: the child's position
        // picks the row.
        auto* item = children[std::size_t(i)]->Find<ShopCoinItem>();
        if (!item)
            continue;
        // The id must be set before `SetInfor`, which compares it with `NeverOnSale`. Fuel tiles
        // stay at id 0, so that exception does not reach them, and they have no bonus flags to
        // look up.
        if (type != TypeReward::Fuel)
            item->Id = i;
        item->SetInfor(data[std::size_t(i)]);
    }
}

// --- Special pack -----------------------------------------------------------------------------------------------

void SpecialPackCoinShop::OnAttach() {
    Widget::OnAttach();
    SceneObject& tile = Object();
    AddSkin(tile, "Bg", Place::Fill(), "plate");
    _main = AddPicture(tile, "Main", Place::Centered({200, 200}, {0, 50}));
    _buy = AddButton(tile, "Buy", Place::AlongBottom(110, 16, 20), "", "button_gold");
    _gem =
        AddPicture(_buy->Object(), "Gem", Place::At(Anchor::Left, {60, 60}, {24, 4}), DataConfig::Instance().GemSprite)
            .Object();
    _newPrice = AddText(_buy->Object(), "Price", Place::Fill({90, 0, 20, 10}), "", Theme::Headline(48));
    _oldPrice = AddText(tile, "OldPrice", Place::AlongBottom(40, 130, 20), "", Theme::Hint);
    // A child of the old price, so the strike hides together with it.
    AddPicture(_oldPrice->Object(), "Line", Place::Fill({60, 14, 60, 14}), Theme::Picture("interface/shop/strike"));
    _sale = AddPicture(tile, "Sale", Place::At(Anchor::TopRight, {150, 56}, {6, 10}),
                       Theme::Picture("interface/shop/bonus_tag"))
                .Object();
    _saleNumber = AddText(*_sale, "Text", Place::Fill({10, 4, 20, 4}), "", Theme::Headline(34));
}

void SpecialPackCoinShop::SetPackage(const SpecialCoinShop& package) {
    _package = package;
    SetupUi();
}

// Only packs of the Free kind are offered. Any other shows the blank picture, without button or
// badge.
void SpecialPackCoinShop::SetupUi() {
    if (_package.BuyType != ShopCoinBuyType::Free) {
        _main->Sprite = Blank;
        _buy->Object().SetActive(false);
        _sale->SetActive(false);
        return;
    }
    _main->Sprite = Theme::Picture(_package.Icon);
    _buy->Object().SetActive(true);
    _newPrice->SetText(Format("{0}", _package.Price));
    _oldPrice->SetText(Format("{0}", _package.OldPrice));
    // An old price of 0 means that there is nothing to strike through.
    _oldPrice->Object().SetActive(_package.OldPrice > 0);
    _gem->SetActive(_package.BuyType == ShopCoinBuyType::Gem);
    _sale->SetActive(!_package.Sale.empty());
    _saleNumber->SetText(_package.Sale);
}
