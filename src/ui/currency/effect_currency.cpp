/*
 * Shows gains of currency in two independent ways. A signal that currency moved makes SetUp float
 * the amount from its counter, while IconFlow sends pooled icons that burst outwards, fly to the
 * counter and go back to the pool. Both use the entries that SetCounter fills, so a currency's
 * counter has to be set before its first gain.
 */
#include "ui/currency/effect_currency.h"

#include "data/data_signals.h"
#include "data/economy/shop/shop_coin_data.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "ui/parts.h"

namespace {

// The amount
constexpr float _duration = 0.8f, _distance = -50, _alpha = 0.2f;
// The icons
constexpr float _radius = 0.9f, _timeOut = 0.5f, _timeTo = 0.45f, _timeBlow = 0.08f, _sizeScaleOut = 1.1f;
/// World units between a bursting icon's edge and the screen's.
constexpr float BurstMargin = 0.1f;

} // namespace

void EffectCurrency::OnAttach() {
    Widget::OnAttach();
    Instance = this;
    Object().Add<ImageEfxPool>();
    Icon = Template::Make("FlyingIcon", [](SceneObject& icon) {
        icon.Add<RectTransform>(Place::Centered({72, 72}));
        icon.Add<Image>().BlocksPointer = false;
    });
    DataSignals::OnCurrencyMoved->Add(this, [this](AllRewardType type, int n) { SetUp(TypeReward(type), n); });
}

void EffectCurrency::SetCounter(TypeReward currency, SceneObject& counter, SceneObject& icon, const Place& amount) {
    // `at` throws for a kind beyond the three currencies.
    Counter& entry = counters.at(int(currency));
    entry.icon = icon;
    entry.amount = AddText(counter, "Gain", amount, "", Theme::Headline(44, Theme::Green));
    entry.amount->Object().SetActive(false);
    if (currency != TypeReward::Fuel) {
        entry.sparkle = AddWorldSpace(icon, "Sparkle").Add<ParticleSystem>("Particles/CounterSparkle");
        entry.sparkle->PlayOnEnable = false;
    }
}

void EffectCurrency::SetUp(TypeReward currency, int n) {
    // Spending moves currency too, but only gains are shown.
    if (n <= 0)
        return;
    Counter& counter = counters.at(int(currency));
    // Ends a float still under way, because the same label is used again for the new amount.
    counter.jump.Complete();
    counter.amount->SetText(fmt::format("+ {}", n));
    counter.jump = FloatAway(*counter.amount, _distance, _alpha, _duration);
}

// The shop's rows are the bands; the last of them only closes the list.
int EffectCurrency::IconCount(int number, TypeReward type) const {
    const auto shop = ShopCoinData::Instance();
    const auto& rows = type == TypeReward::Coin ? shop->Coins : type == TypeReward::Gem ? shop->Gem : shop->Fule;
    int band = 0;
    // Takes the last band whose lower row is below the amount. With rows of 100, 500 and 1000, an
    // amount of 100 stays in band 0 and flies 3 icons, 300 is in band 1 with 10, and 5000 in band
    // 2 with 15, as the 1000 is not compared.
    for (int k = 0; k + 1 < std::ssize(rows); ++k)
        if (rows[k].Value < number)
            band = k + 1;
    const int count = _numberUse.at(band);
    return count == 0 ? _numberUse.back() : count;
}

void EffectCurrency::IconFlow(Vec2 startPosition, int number, TypeReward type) {
    // Leaves before IconCount, which would treat any other kind as fuel, and before `counters.at`,
    // which would throw.
    const SpriteRef sprite = DataConfig::Instance().CurrencySprite(type);
    if (!sprite)
        return;
    for (int left = IconCount(number, type); left > 0; --left) {
        SceneObject& icon = ImageEfxPool::Instance()->Pool.Spawn(Icon, startPosition).Object();
        icon.Get<Image>().Sprite = sprite;
        icon.SetLocalScale(1.2f);
        Fly(icon, counters.at(int(type)));
    }
}

void EffectCurrency::Fly(SceneObject& icon, const Counter& counter) {
    RandomSource& random = Random::Cosmetic();
    const Vec2 burst = Normalized({random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}) * _radius;
    // A reward near an edge bursts along it instead of past it, so that every icon stays in sight.
    const Rect view = Screen::View();
    const Vec2 margin = icon.Get<RectTransform>().WorldRect().Size() / 2.0f + BurstMargin;
    // Clamping needs a view at least twice the margin wide and high. With the right edge at 5 and
    // a margin of 0.5, a wanted x of 5.3 becomes 4.5.
    const Vec2 wanted = icon.Position() + burst;
    const Vec2 end{std::clamp(wanted.x, view.min.x + margin.x, view.max.x - margin.x),
                   std::clamp(wanted.y, view.min.y + margin.y, view.max.y - margin.y)};
    // Many icons arrive close together, so a sparkle already playing is left to finish. The
    // captured reference stays valid because the counters are a fixed array in this widget.
    const auto arrive = [&counter] {
        if (counter.sparkle && !counter.sparkle->Playing())
            counter.sparkle->Play();
    };
    // The counter's position is read now, not on arrival, so the icons do not follow a counter
    // that moves meanwhile. Random burst times between 0.25 and 0.5 seconds spread the arrivals.
    Sequence(icon)
        .Append(Tween::Move(icon, end, random.Range(_timeOut / 2, _timeOut)).Ease(Ease::InOutQuart))
        .Append(Tween::Move(icon, counter.icon->Position(), _timeTo).Ease(Ease::Linear))
        .AppendCallback(this, arrive)
        .Append(Tween::Scale(icon, _sizeScaleOut, _timeBlow))
        .Append(Tween::Scale(icon, 1, _timeBlow))
        .OnComplete(&icon, [&icon] { Pools::Despawn(icon); });
}
