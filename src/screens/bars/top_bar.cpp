/*
 * Lays out the fuel, gem and coin counters, each a tap area with an icon and an amount. AddCounter
 * ties each one to its DataShow and registers it with EffectCurrency, and fuel alone also gets a
 * countdown. The order of the AddCounter calls is the order on the screen.
 */
#include "screens/bars/top_bar.h"

#include "economy/shop/fuel_count_down_show.h"
#include "ui/currency/effect_currency.h"
#include "ui/pages/ui_manager.h"

namespace {

/// Under the fuel counter, the time to the next refill.
const Place RefillTime = Place::AlongBottom(40, -40);

/// Fuel that is gained shows beneath that time, and a little to the right, off the back button of the page below.
constexpr Vec2 FuelGainedOffset{20, -50};

// Changes a copy, so the other counters keep the shared place. AmountPlace is read at the call,
// not during static initialisation, when it might not be set yet.
Place FuelGained() {
    Place place = EffectCurrency::AmountPlace;
    place.position += FuelGainedOffset;
    return place;
}

} // namespace

void TopBarController::OnAttach() {
    Widget::OnAttach();
    Instance = this;
    Object().Add<Image>(Theme::Skin("bar_top"));
    Fuel = AddCounter(DataType::Fuel, TypeReward::Fuel, &TopBarController::ButtonfuelClicked, FuelGained());
    AddCounter(DataType::Gem, TypeReward::Gem, &TopBarController::ButtonGemClicked, EffectCurrency::AmountPlace);
    AddCounter(DataType::Coin, TypeReward::Coin, &TopBarController::ButtonCoinClicked, EffectCurrency::AmountPlace);
    Label& next = AddText(Fuel->Object(), "Next", RefillTime, "", Theme::Headline(30, Theme::Green));
    Fuel->Object().Add<FuelCountDownShow>(next);
}

DataShow& TopBarController::AddCounter(DataType type, TypeReward currency, void (TopBarController::*onClick)() const,
                                       const Place& gained) {
    // The bar's child count picks the column: 0, 1 and 2 give centres at about 0.17, 0.5 and 0.83
    // of the width. Any other child added to the bar before or between the counters would shift
    // them.
    const Vec2 column{(float(Object().ChildCount()) + 0.5f) / 3, 0.54f};
    ButtonAnimation& button =
        AddTapArea(Object(), std::string(EnumName(type)), {column, column, Anchor::Center, {}, {326, 100}});
    button.OnClick.Add(this, onClick);
    SceneObject& counter = button.Object();
    AddSkin(counter, "Pill", Place::Fill({26, 18, 0, 18}), "pill");
    Image& icon =
        AddPicture(counter, "Icon", Place::At(Anchor::Left, {88, 88}), DataConfig::Instance().CurrencySprite(currency));
    Label& amount = AddText(counter, "Amount", Place::Fill({88, 18, 58, 18}), "", Theme::Headline(42));
    // Without a coin shop page the counter shows no plus and does not animate as a button.
    if (UIManager::Instance->CoinShopPage)
        AddPicture(counter, "Plus", Place::At(Anchor::Right, {56, 56}, {-6, 0}), Theme::Icon("plus"));
    else
        button.canUseAni = false;
    EffectCurrency::Instance->SetCounter(currency, counter, icon.Object(), gained);
    return counter.Add<DataShow>(type, amount);
}

void TopBarController::OpenShop(TypeReward currency) {
    UIManager::Instance->ShowShop(currency);
}
