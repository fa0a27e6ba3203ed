// A skill's button: its icon, what is left of its countdown, and how many uses there are.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

/// Uses the `Button` on its object, or adds a plain one.
class ButtonSkill : public Widget {
public:
    static constexpr Vec2 Size{170, 170};
    /// The plate of the count, under the button, and how far below the button's bottom its own bottom lies.
    static constexpr Vec2 CountPlateSize{104, 52};
    static constexpr float CountBelow = CountPlateSize.y + 4;

    struct Function {
        /// The skill.
        std::function<void()> actionButtonTake;
        /// Whether it can be used now. Without this it always can.
        std::function<bool()> checkFunction;
        /// The number to show. Without this, or with -1, there is none.
        std::function<int()> valueAfterUse;
        /// Runs when the countdown ends.
        std::function<void()> actionLoadDone;
        /// Seconds or kills.
        float time = 0;
        /// Whether it begins with a full countdown, rather than ready.
        bool fromStart = false;
        bool canClick = true;
    };

    /// The countdown has ended.
    bool CanThrowBomb = false;
    /// Makes it ready, then runs what was asked for when the countdown ends.
    std::function<void()> ActionAfterLoadDone;
    /// The skill. Forgotten while the button is disabled.
    std::function<void()> ActionActive;
    std::function<bool()> CheckValue;
    std::function<int()> ValueCanGet;
    /// The countdown's full length.
    float MaximumTime = 0;

    void SetupFunction(Function setup);
    void SetupUI(SpriteRef icon);

    float CurrentTime() const { return _currentTime; }
    void SetCurrentTime(float value);
    void UpdateData(float delta) { SetCurrentTime(_currentTime - delta); }
    void UpdateContinues() {}

    bool CanUseItem() const { return CanThrowBomb && Available(); }
    void UseItem();
    /// Brings the count and the colour up to date.
    void SetBombShow();

private:
    void OnAttach() override;
    /// Fades the button while the aircraft flies under it, so that the player never loses sight of it.
    void Update() override;
    void OnEnable() override { CanThrowBomb = CanThrowBomb || _previousThrowBomb; }
    void OnDisable() override;
    bool Available() const { return !CheckValue || CheckValue(); }

    float _currentTime = 0;
    bool _previousThrowBomb = false;
    Handle<Image> _mainImg, _boundImg, _colddownImg, _countPlate;
    Handle<Label> _numberItem, _numberCountDown;
    Handle<Button> _buttonActive;
    Handle<CanvasGroup> _group;
};
