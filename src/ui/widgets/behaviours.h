// Small behaviours of the things on a page.
#pragma once

#include "engine/core/delegate.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

/// One of a page's tabs.
class TabScript : public Widget {
public:
    explicit TabScript(std::string title) : title(std::move(title)) {}

    /// Also draws it over the other tabs.
    void SetSelected();
    void SetDeselected();

private:
    void OnAttach() override;

    std::string title;
    Handle<Image> _bg;
    Handle<Label> _txtTitle;
};

/// Lets the scroll view on its object scroll only while its rows overflow it.
class TurnStateScroll : public Component {
public:
    void SetOnOffScroll();

private:
    void Start() override { SetOnOffScroll(); }
};

/// Slides its rectangle in.
class DoMoveUIAnimation : public Component {
public:
    struct Move {
        Vec2 originAnchorPos, targetAnchorPos;
        float duration = 1;
        Ease kindOfEasing = Ease::Linear;
        bool playOnAwake = true, playOnEnable = true;
    };

    explicit DoMoveUIAnimation(Move move) : move(move) {}

    Delegate<> OnStartAnim, OnFinishAnim;

    void DoMove();

private:
    void Wake() override;
    void OnEnable() override;
    void FinishedAnim();

    Move move;
};

/// Has the canvas on its object match the height of a wide screen, and the width of a narrow one.
class CanvasSetting : public Component {
public:
    void SetMathch();

private:
    void Wake() override { SetMathch(); }
    // The window can be resized at any time.
    void Update() override { SetMathch(); }
};

/// Shrinks its object on a screen that is wider than 9:16.
class ScaleForSize1016 : public Component {
    void OnEnable() override;
};

/// Hides its object when that starts.
class ControlUIForIphoneX : public Component {
    void Start() override { Object().SetActive(false); }
};

/// The sprite of the image, or of the sprite renderer, on its object.
class MultiResImage : public Component {
public:
    SpriteRef& Sprite() const { return Object().Get<Image>().Sprite; }
};

class MultiResSprite : public Component {
public:
    SpriteRef& Sprite() const { return Object().Get<SpriteRenderer>().Picture; }
};

/// Switches a group of effects, and if asked switches them off when its object is moved.
class EffectController : public Component {
public:
    std::vector<Handle<SceneObject>> effects;
    bool turnoffWhenMove = false;

    void OnEffect() { Switch(true); }
    void OffEffect() { Switch(false); }

private:
    void Wake() override { oldPosition = Position(); }
    void Update() override;
    void Switch(bool on) const;

    Vec2 oldPosition;
};

/// A row of the picker of ships or drones.
struct ObjectSelected {
    SpriteRef Icon;
    int Star = 0;
    bool IsLock = false;
    /// Such as "12/150".
    std::string CurrentLevel;
};
