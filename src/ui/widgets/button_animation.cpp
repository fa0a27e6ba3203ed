/*
 * Scales the button from the size noted on waking, so that repeated presses do not compound, and
 * reaches its image, label and graphics by searching its object each time.
 */
#include "ui/widgets/button_animation.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/pages/ui_manager.h"

Image* ButtonAnimation::BtnSkin() const {
    return Object().Find<Image>();
}

void ButtonAnimation::SetText(std::string text) {
    if (auto* label = Object().FindInChildren<Label>())
        label->SetText(std::move(text));
}

void ButtonAnimation::SetGrey(bool grey) {
    for (Graphic* graphic : Object().FindAllInChildren<Graphic>())
        graphic->Greyscale = grey;
}

// An inactive or disabled button ignores this, as it would a tap.
void ButtonAnimation::Press() {
    if (ActiveAndEnabled())
        OnClick.Raise();
}

void ButtonAnimation::OnPress() {
    if (canUseAni && !UIManager::IsLockClick)
        Object().SetLocalScale(originScale * SizeScaleClick);
}
