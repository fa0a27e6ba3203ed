#include "player/cards/button_skill.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "player/aircraft/player_controller.h"

void ButtonSkill::OnAttach() {
    Widget::OnAttach();
    const TextStyle number{.font = Font::Title, .size = 52, .outlineColor = Color::Hex(0x060a1e), .outlineWidth = 4};
    _boundImg = AddWidget<Image>(Object(), "Frame", Place::Fill(), "interface/skills/frame");
    _mainImg = AddWidget<Image>(Object(), "Icon", Place::Centered({}));
    _colddownImg = AddWidget<Image>(Object(), "Cooldown", Place::Fill(), "interface/skills/cooldown");
    _colddownImg->Fill = FillFrom::CounterClockwise;
    _numberCountDown = AddWidget<Label>(Object(), "Countdown", Place::Fill(), "", number);
    // The count stands on a plate of its own under the ring, clear of it and of the countdown in the middle. The
    // plate takes no taps: the button is no larger for it.
    const TextStyle count{.font = Font::Title, .size = 42, .outlineColor = number.outlineColor, .outlineWidth = 4};
    const Place under = Place::At(Anchor::Bottom, CountPlateSize, {0, -CountBelow});
    _countPlate = AddWidget<Image>(Object(), "CountPlate", under, "interface/theme/pill");
    _countPlate->BlocksPointer = false;
    _numberItem = AddWidget<Label>(Object(), "Count", under, "", count);
    _numberItem->Wrap = false;
    // The count and the cooldown change in the middle of a battle, where no glyph should be made.
    TextLayout::Prewarm("0123456789.", number);
    TextLayout::Prewarm("0123456789", count);

    _buttonActive = Object().GetOrAdd<Button>();
    _buttonActive->OnClick.Add(this, &ButtonSkill::UseItem);
    _group = Object().GetOrAdd<CanvasGroup>();
}

void ButtonSkill::Update() {
    constexpr float Faded = 0.3f, FadeTime = 0.15f;
    // About the aircraft's size.
    constexpr Vec2 Aircraft{1, 1};
    const Handle<PlayerController>& aircraft = PlayerController::Instance;
    const bool under = aircraft && RectTrans().WorldRect().Overlaps(Rect::Around(aircraft->Position(), Aircraft));
    const float step = (1 - Faded) * Time::RealDelta / FadeTime;
    _group->Alpha = std::clamp(_group->Alpha + (under ? -step : step), Faded, 1.0f);
}

void ButtonSkill::OnDisable() {
    _previousThrowBomb = std::exchange(CanThrowBomb, false);
    ActionActive = nullptr;
}

void ButtonSkill::SetupFunction(Function setup) {
    _currentTime = 0;
    ActionActive = std::move(setup.actionButtonTake);
    ActionAfterLoadDone = [this, done = std::move(setup.actionLoadDone)] {
        CanThrowBomb = true;
        if (done)
            done();
    };
    CheckValue = std::move(setup.checkFunction);
    ValueCanGet = std::move(setup.valueAfterUse);
    MaximumTime = setup.time;
    SetBombShow();
    _buttonActive->SetInteractable(setup.canClick);
    CanThrowBomb = !setup.fromStart;
    SetCurrentTime(setup.fromStart ? MaximumTime : 0);
}

void ButtonSkill::SetupUI(SpriteRef icon) {
    _mainImg->Sprite = std::move(icon);
    _mainImg->SetNativeSize();
}

void ButtonSkill::SetCurrentTime(float value) {
    // What runs at the end may set the time again, and then that is the time.
    if (std::exchange(_currentTime, value) > 0 && value <= 0 && ActionAfterLoadDone)
        ActionAfterLoadDone();
    _colddownImg->FillAmount = _currentTime > 0 ? Clamp01(_currentTime / MaximumTime) : 0;
    _numberCountDown->SetText(_currentTime > 0 ? FormatValue(_currentTime, "0.#") : "");
}

void ButtonSkill::UseItem() {
    if (!CanUseItem())
        return;
    CanThrowBomb = false;
    SetCurrentTime(MaximumTime);
    if (ActionActive)
        ActionActive();
    SetBombShow();
}

void ButtonSkill::SetBombShow() {
    const int count = ValueCanGet ? ValueCanGet() : -1;
    _numberItem->SetText(count == -1 ? "" : std::to_string(count));
    _countPlate->Object().SetActive(count != -1);
    _mainImg->Tint = _boundImg->Tint = _numberItem->Tint = _countPlate->Tint =
        Available() ? White : Color{0.5f, 0.5f, 0.5f};
}
