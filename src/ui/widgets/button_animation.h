// The game's button, which sinks while it is pressed. The click lock only keeps it from sinking: handlers test that
// themselves.
#pragma once

#include "engine/widgets/button.h"

class Image;

class ButtonAnimation : public Button {
public:
    float SizeScaleClick = 0.9f;
    bool canUseAni = true;

    /// The image on its own object, if there is one.
    Image* BtnSkin() const;
    /// The label among its children, if there is one, takes this text.
    void SetText(std::string text);
    /// Drains the button and all on it of colour, or gives that back. It can still be clicked.
    void SetGrey(bool grey);
    /// A click without a pointer.
    void Press();

private:
    void Wake() override { originScale = Object().LocalScale(); }
    void OnPress() override;
    void OnRelease() override { Object().SetLocalScale(originScale); }

    Vec2 originScale{1, 1};
};
