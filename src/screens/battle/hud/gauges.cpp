/*
 * Shows the player's bullet level as a row of pips, and a boss's life as an upright gauge that is
 * refilled once for each bar. InitHpBar splits the whole life into equal bars and has to run
 * before UpdateHp, which works out from the life left which bar is showing and how full it is.
 * ShowBar changes the colour and the count when one bar gives way to the next.
 */
#include "screens/battle/hud/gauges.h"

#include "engine/render/text.h"
#include "engine/widgets/layout.h"
#include "player/weapons/bullets/patterns.h"

#include <algorithm>

void PlayerBulletLevelView::OnAttach() {
    Widget::OnAttach();
    Object().Add<HorizontalLayout>(LineOptions{.spacing = -6, .alignment = Anchor::Left});
    for (int pip = 0; pip < MaxBulletLevel; ++pip)
        AddPicture(Object(), "Pip", Place::Centered({32, 40}));
    // The pips are made without a picture; this gives them the unlit one.
    SetLevel(0);
}

void PlayerBulletLevelView::SetLevel(int level) const {
    for (SceneObject* pip : Object().Children()) {
        // Sibling indices count from 0, so level 3 lights pips 0, 1 and 2. Level 0 lights none,
        // and a level above the number of pips lights them all.
        const bool lit = pip->SiblingIndex() < level;
        pip->Get<Image>().Sprite = Theme::Picture(lit ? "interface/hud/pip_lit" : "interface/hud/pip");
        pip->SetLocalScale(lit ? 0.75f : 1);
    }
}

void BossHpBar::OnAttach() {
    Widget::OnAttach();
    // Upright, filled from the bottom: the track lies along the bar's height and is turned a quarter.
    Progress = AddGauge(Object(), "Gauge", Place::Centered({Size.y, Size.x}), White);
    // Turns the parent, which is the track, so that the fill inside it turns along.
    Progress->Object().Parent()->SetLocalRotation(90);
    AddPicture(Object(), "Skull", Place::At(Anchor::Top, {84, 84}, {0, 56}), Theme::Icon("boss"));
    _currentHpMulti = AddText(Object(), "Bars", Place::At(Anchor::Bottom, {84, 64}, {0, -46}), "",
                              Theme::Headline(48, White, TextAlign::Center));
    // The count of bars goes down in the middle of a fight, where no glyph should be made.
    TextLayout::Prewarm("x0123456789", _currentHpMulti->Style);
}

// Starts from the bar's own rectangle and widens it to take in each direct child. The skull is 84
// wide against the bar's 36, so the bar's rectangle alone would be too narrow.
Rect BossHpBar::Extent() const {
    Rect extent = RectTrans().WorldRect();
    for (const SceneObject* part : Object().Children()) {
        const Rect rect = part->Get<RectTransform>().WorldRect();
        extent = {{std::min(extent.min.x, rect.min.x), std::min(extent.min.y, rect.min.y)},
                  {std::max(extent.max.x, rect.max.x), std::max(extent.max.y, rect.max.y)}};
    }
    return extent;
}

void BossHpBar::ShowBar(int index) {
    constexpr std::array _colorChange{0xff4a4a, 0xff4a4a, 0xff9a2e, 0xffd84a, 0xc484ff, 0xff6ad0};
    // A flash still running would go on tinting the new bar with the old bar's colour.
    _flash.Kill();
    _currentIndex = index;
    // Clamped to the table: bar 1 takes entry 1, and bars 5 and above share the last colour.
    Progress->Tint = colorChange = Color::Hex(_colorChange[std::clamp(index, 0, int(_colorChange.size()) - 1)]);
    _currentHpMulti->SetText(fmt::format("x{}", index));
}

void BossHpBar::InitHpBar(float numberHpBar, int numberBar) {
    // A life of 3000 in 3 bars gives 1000 for each. The number of bars is a divisor, so it must be
    // above zero.
    _baseHpPer = numberHpBar / float(numberBar);
    ShowBar(numberBar);
    Progress->FillAmount = 1;
    Object().SetActive(true);
}

void BossHpBar::UpdateHp(float currentHp) {
    if (currentHp <= 0)
        return Hide();
    // Rounding up picks the bar: with 1000 a bar, 2400 left is bar 3, and exactly 2000 is bar 2,
    // shown full rather than bar 3 shown empty.
    if (const int index = int(std::ceil(currentHp / _baseHpPer)); index != _currentIndex)
        ShowBar(index);
    // What is left of the current bar: 2400 / 1000 - 2 fills 0.4 of bar 3.
    Progress->FillAmount = Clamp01(currentHp / _baseHpPer - float(_currentIndex - 1));
    // Goes to white and back in 0.1 s. A hit during a flash starts no second one, which would take
    // a half-white tint as its starting colour.
    if (!_flash.Active())
        _flash = Tween::To(*Progress, Progress->Tint, White, 0.05f).Loops(2, Loop::Yoyo).OnComplete(this, [this] {
            Progress->Tint = colorChange;
        });
}
