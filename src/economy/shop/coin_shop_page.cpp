/*
 * Fills one pooled list of shop rows from the table of the chosen currency. A tap or OpenTab ends
 * in one of three tab handlers, which switch the selected tab, load its rows through LoadTab and
 * then bring the description and the sale banner up to date. ResizeCoinShop stacks banner,
 * description and rows, and works out the height that the other two leave for the rows. Build has
 * to run before a tab is opened, since it makes the tabs, the list area and the row template that
 * the handlers use.
 */
#include "economy/shop/coin_shop_page.h"

#include "battle/game_config.h"
#include "data/game_data.h"
#include "data/timers/count_down_controller.h"
#include "engine/widgets/layout.h"
#include "framework/config/settings.h"
#include "ui/widgets/tab_script.h"

#include <algorithm>

namespace {

// The list begins 14 below the tab strip, so changing TabsTop or TabHeight moves it along.
constexpr float TabsTop = TopBarHeight + 160, TabHeight = 120, ListTop = TabsTop + TabHeight + 14;
/// The list and the outer edges of the tab strip keep this far from the sides; the tabs lie `TabGap` apart.
constexpr float SideMargin = 25, TabGap = 10;
constexpr float DescriptionHeight = 124, SaleHeight = 170;

SpriteRef Art(std::string_view name) {
    return Theme::Picture(fmt::format("interface/shop/{}", name));
}

// Whatever is not Gem gets the coin text. The fuel tab does not ask for one, as it hides the
// panel.
const char* DescriptionOf(TypeReward tab) {
    return tab == TypeReward::Gem
               ? "看完视频即可免费领取钻石，冷却结束后可再次领取\n每日任务、签到、转盘与VIP也能获得钻石"
               : "每一档金币首次购买可获得双倍，视频档冷却结束后可再次领取";
}

} // namespace

// --- The list area ----------------------------------------------------------------------------------------------

void ResizeCoinShop::OnAttach() {
    Widget::OnAttach();
    SceneObject& area = Object();
    area.Add<VerticalLayout>(LineOptions{.spacing = Spacing, .alignment = Anchor::Top, .stretch = true});
    // The layout stretches each part across the area; this is only the width at the reference shape.
    constexpr float width = 1080 - 2 * SideMargin;
    Image& sale = AddPicture(area, "SaleEvent", Place::Centered({width, SaleHeight}));
    // On a wide screen the banner is drawn at its own shape, in the middle of its line.
    sale.PreserveAspect = true;
    AddText(sale.Object(), "Title", Place::Fill({200, 22, 200, 70}), "节日特惠", Theme::Headline(56, Theme::Gold));
    AddText(sale.Object(), "txtTime", Place::Fill({200, 100, 200, 22}), "", Theme::Plain(34));
    // Off until a sale is known.
    sale.Object().SetActive(false);

    SceneObject& description =
        AddSkin(area, "Description", Place::Centered({width, DescriptionHeight}), "well").Object();
    _txtDescription = AddText(description, "Text", Place::Fill({30, 6, 30, 6}), "", Theme::Plain(34, Theme::Ice));

    SceneObject& content = AddWidget<VerticalLayout>(area, "Content", Place::Centered({width, ShopItem::Height}),
                                                     LineOptions{.spacing = RowSpacing, .stretch = true})
                               .Object();
    // From here the content's height follows its rows; the height of one ShopItem given above is
    // just its first size.
    content.Add<ContentFitter>(Axes::Vertical);
    _tksgivingIcon = Art("sale_thanksgiving");
    _xMasIcon = Art("sale_xmas");
    // Has to come after the parts are made: Init finds them by the names given above, so a part
    // renamed in one place must be renamed in the other.
    Init();
}

void ResizeCoinShop::Init() {
    _saleEvent = Object().FindChild("SaleEvent")->Get<Image>();
    _shopShow = Object().Get<VerticalLayout>();
    _content = Object().FindChild("Content")->Get<RectTransform>();
    _txtTime = Object().FindChild("SaleEvent/txtTime")->Get<Label>();
    _descriptPanel = Object().FindChild("Description");
}

// Starts from the area's full height and takes off each active part except the content, with one
// Spacing apiece, since n other parts beside the content make n gaps. With only the description
// up, its 124 and one Spacing go; a sale takes its 170 and one more. Hiding the description on the
// fuel tab thus gives its room back to the rows. The content is skipped because its own height is
// what is being worked out.
bool ResizeCoinShop::UpdateLayout() {
    float room = RectTrans().Size().y;
    for (const SceneObject* child : Object().Children())
        if (child->ActiveSelf() && child != &Content())
            room -= child->Get<RectTransform>().Size().y + Spacing;
    return ShareHeight(Content(), room, RowSpacing, ShopItem::Height, TallestRow);
}

void ResizeCoinShop::SetActiveDescription(bool active) {
    _descriptPanel->SetActive(active);
}

// The two values are compared as text and must both match for a banner to be chosen. A pair that
// fits no branch, such as one with an unset value, leaves the banner as it was.
void ResizeCoinShop::CheckHasSale() {
    const OfferSettings& offers = Settings::Current().Offers;
    const std::optional<std::string>&coin = offers.SaleCoin, &gem = offers.SaleGem;
    if (coin == "" && gem == "")
        _saleEvent->Object().SetActive(false);
    else if (coin == "20" && gem == "30")
        SalePackSetting(_tksgivingIcon);
    else if (coin == "30" && gem == "40")
        SalePackSetting(_xMasIcon);
}

void ResizeCoinShop::SalePackSetting(const SpriteRef& titleIcon) {
    _saleEvent->Object().SetActive(true);
    _saleEvent->Sprite = titleIcon;
    // With no sale time set, the label is blanked instead of keeping an earlier text.
    _txtTime->SetText(Settings::Current().Offers.SaleTime.value_or(""));
}

// --- The page ---------------------------------------------------------------------------------------------------

void CoinShopPage::Build() {
    // It opens over whatever page was there, which must not show through.
    AddSkin(Object(), "Backdrop", Place::Fill(), "page_backdrop");
    _btnBack = AddHeader(Object(), "商店");
    NormalPanel = Art("row");
    AdsPanel = Art("row_video");
    CoinFrame = Art("frame_coin");
    GemFrame = Art("frame_gem");
    FuelFrame = Art("frame_fuel");

    // The strip reaches half a gap further out than the list, because AddTab trims half a gap off
    // both sides of each tab. It starts at 25 - 10 / 2 = 20 from the edge, and the trimmed 5
    // brings the outer tabs back to 25, level with the list.
    SceneObject& tabs =
        AddRect(Object(), "Tabs", Place::AlongTop(TabHeight, TabsTop, SideMargin - TabGap / 2)).Object();
    _btnCoin = AddTab(tabs, "CoinTab", "金币", TypeReward::Coin, 0);
    _btnGem = AddTab(tabs, "GemTab", "钻石", TypeReward::Gem, 1);
    _btnFuel = AddTab(tabs, "FuleTab", "燃料", TypeReward::Fuel, 2);
    CoinTab = _btnCoin->Object().Get<TabScript>();
    GemTab = _btnGem->Object().Get<TabScript>();
    FuleTab = _btnFuel->Object().Get<TabScript>();

    _resizeShop = AddWidget<ResizeCoinShop>(Object(), "Shop", Place::Fill({SideMargin, ListTop, SideMargin, 40}));
    SceneObject& content = _resizeShop->Content();
    _item = Template::Make("Item", [](SceneObject& object) {
        object.Add<RectTransform>(Place::Centered({1080 - 2 * SideMargin, ShopItem::Height}));
        object.Add<ShopItem>();
    });

    AddBtnAction();
    // Needs the three tab handles set above. The coin tab is then only marked as selected; its
    // rows are loaded once a tab handler runs.
    HideAllTabs();
    CurTab = CoinTab;
    CurTab->SetSelected();
    // The first row of the pool, hidden until a tab needs it.
    SceneObject& first = _item->Instantiate(&content);
    first.SetActive(false);
    _lsShopItem.emplace_back(first.Get<ShopItem>());
    FadeIn();
}

ButtonAnimation& CoinShopPage::AddTab(SceneObject& tabs, std::string name, std::string title, TypeReward currency,
                                      int column) {
    const float share = 1.0f / 3;
    // Column 1, for example, spans 1/3 to 2/3 of the strip. The size of -TabGap then makes the tab
    // 10 narrower than its share, 5 on each side of its centre.
    const Vec2 left{share * float(column), 0}, right{share * float(column + 1), 1};
    SceneObject& tab = AddRect(tabs, std::move(name), {left, right, Anchor::Center, {}, {-TabGap, 0}}).Object();
    tab.Add<TabScript>(std::move(title));
    tab.FindChild("Text")->Get<RectTransform>().SetPlace(Place::Fill({110, 0, 20, 10}));
    AddPicture(tab, "Icon", Place::At(Anchor::Left, {76, 76}, {40, 4}),
               DataConfig::Instance().CurrencySprite(currency));
    return tab.Add<ButtonAnimation>();
}

void CoinShopPage::AddBtnAction() {
    OnTap(*_btnCoin, [this] { CoinTabClicked(); });
    OnTap(*_btnGem, [this] { GemTabClicked(); });
    OnTap(*_btnFuel, [this] { FuleTabClicked(); });
}

// Goes through the same handlers as a tap, so description and sale are refreshed as well. A
// currency other than Fuel or Gem opens the coin tab.
void CoinShopPage::OpenTab(TypeReward currency) {
    if (currency == TypeReward::Fuel)
        FuleTabClicked();
    else if (currency == TypeReward::Gem)
        GemTabClicked();
    else
        CoinTabClicked();
}

// Every way into the shop goes through a tab, and a sale is switched on and off remotely, so each tab looks again.
void CoinShopPage::CoinTabClicked() {
    SelectTab(*CoinTab, [this] { LoadCoin(); });
    _resizeShop->_txtDescription->SetText(DescriptionOf(TypeReward::Coin));
    _resizeShop->SetActiveDescription(true);
    _resizeShop->CheckHasSale();
}

void CoinShopPage::GemTabClicked() {
    SelectTab(*GemTab, [this] { LoadGem(); });
    _resizeShop->_txtDescription->SetText(DescriptionOf(TypeReward::Gem));
    _resizeShop->SetActiveDescription(true);
    _resizeShop->CheckHasSale();
}

void CoinShopPage::FuleTabClicked() {
    SelectTab(*FuleTab, [this] { LoadFuel(); });
    // The label keeps the text of an earlier tab while hidden; the other two handlers write their
    // own before they show the panel.
    _resizeShop->SetActiveDescription(false);
    _resizeShop->CheckHasSale();
}

// The old tab is switched off before the new one goes on, so choosing the open tab again leaves it
// selected and simply reloads its rows. The loader runs before this returns and is not kept.
void CoinShopPage::SelectTab(TabScript& tab, const std::function<void()>& loadShop) {
    if (CurTab)
        CurTab->SetDeselected();
    CurTab = tab;
    tab.SetSelected();
    loadShop();
}

void CoinShopPage::HideAllTabs() {
    for (const Handle<TabScript>& tab : {CoinTab, GemTab, FuleTab})
        tab->SetDeselected();
}

TabScript& CoinShopPage::Tab(TypeReward currency) const {
    return currency == TypeReward::Gem ? *GemTab : currency == TypeReward::Fuel ? *FuleTab : *CoinTab;
}

void CoinShopPage::LoadCoin() {
    const auto table = ShopCoinData::Instance();
    const DataConfig& theme = DataConfig::Instance();
    // The rows go in by reference, so `table` has to stay in scope until LoadTab returns. The
    // bonus list is the player's own, passed as a mutable reference and not as a copy.
    LoadTab(TypeReward::Coin, table->Coins, *CountDownController::Instance().CountDownFreeGold,
            GameData::Instance().PlayerInfo.BonusBuyCoin(), CoinFrame, theme.CoinSprite);
}

void CoinShopPage::LoadGem() {
    const auto table = ShopCoinData::Instance();
    const DataConfig& theme = DataConfig::Instance();
    LoadTab(TypeReward::Gem, table->Gem, *CountDownController::Instance().CountDownFreeGem,
            GameData::Instance().PlayerInfo.BonusBuyGem(), GemFrame, theme.GemSprite);
}

// Fuel never doubles; the coin flags only fill the text that stays hidden.
void CoinShopPage::LoadFuel() {
    const auto table = ShopCoinData::Instance();
    const DataConfig& theme = DataConfig::Instance();
    LoadTab(TypeReward::Fuel, table->Fule, *CountDownController::Instance().CountDownFreeFuel,
            GameData::Instance().PlayerInfo.BonusBuyCoin(), FuelFrame, theme.FuelSprite);
}

void CoinShopPage::LoadTab(TypeReward type, const std::vector<ShopCoinInfor>& rows, LocalCountDown& cd,
                           std::vector<int>& bonus, const SpriteRef& frame, const SpriteRef& icon) {
    // Rows are hidden, not destroyed. Hiding them all first keeps leftovers of a longer tab out of
    // sight and out of ShownItems; an empty table simply leaves the list blank.
    for (const Handle<ShopItem>& item : _lsShopItem)
        item->Object().SetActive(false);
    for (int i = 0; i < int(rows.size()); ++i) {
        // The game behaves as on Android everywhere, where the gem tab offers no free rows.
        if (type == TypeReward::Gem && rows[std::size_t(i)].BuyType == ShopCoinBuyType::Free)
            continue;
        ShopItem& item = TakeItem();
        // `i` is the index in the table, not the place on screen. When a free gem row at index 0
        // is skipped, the next row is still loaded as 1, so it keeps matching `rows`.
        item.LoadItem(i, type, cd, rows, bonus, frame, icon);
        // Each row is put in front of those before it, so the list shows the table backwards: rows
        // 0, 1, 2 appear as 2, 1, 0.
        item.Object().SetSiblingIndex(0);
    }
    // The rows come in one after another from the top of the screen: the first at 0, the second at
    // 0.04, the third at 0.08.
    float delay = 0;
    for (ShopItem* item : ShownItems()) {
        item->Appear(delay);
        delay += 0.04f;
    }
}

ShopItem& CoinShopPage::TakeItem() {
    return GameConfig::ItemPool(*_item, _lsShopItem, _resizeShop->Content());
}

// Walks the content's children and not _lsShopItem, because the children are in screen order,
// which LoadTab's stagger needs. The pointers are borrowed from the scene and meant for immediate
// use.
std::vector<ShopItem*> CoinShopPage::ShownItems() const {
    std::vector<ShopItem*> shown;
    for (SceneObject* child : _resizeShop->Content().Children())
        if (child->ActiveSelf())
            if (auto* item = child->Find<ShopItem>())
                shown.push_back(item);
    return shown;
}
