/*
 * Assembles the interface's building blocks from plain widgets and theme sprites. The larger ones
 * are made of the smaller: `AddTapArea` gives the bare button, on which `AddButton` and
 * `AddIconButton` put a skin and contents, and `AddDialog` and `AddHeader` join such buttons with
 * a ribbon and its title. No tap handler is attached here; callers add theirs to the button they
 * get back.
 */
#include "ui/parts.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/widget_tweens.h"
#include "platform/sound/sound_controller.h"

namespace {

/// How far in from each end of a title's ribbon its gold chevrons reach: the title stays between them.
constexpr float RibbonInset = 80;

} // namespace

Image& AddSkin(SceneObject& parent, std::string name, const Place& place, std::string_view skin) {
    return AddWidget<Image>(parent, std::move(name), place, Theme::Skin(skin));
}

Image& AddPicture(SceneObject& parent, std::string name, const Place& place, SpriteRef picture) {
    auto& image = AddWidget<Image>(parent, std::move(name), place.WithPivot(Anchor::Center), std::move(picture));
    image.PreserveAspect = true;
    image.BlocksPointer = false;
    return image;
}

Label& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, const TextStyle& style) {
    auto& label = AddWidget<Label>(parent, std::move(name), place, std::move(text), style);
    // The lower limit never exceeds the style's own size: text of 42 may shrink to 30, while text
    // of 24 stays at 24.
    label.ShrinkTo = std::min(style.size, 30.0f);
    return label;
}

ButtonAnimation& AddTapArea(SceneObject& parent, std::string name, const Place& place) {
    return AddWidget<ButtonAnimation>(parent, std::move(name), place.WithPivot(Anchor::Center));
}

ButtonAnimation& AddButton(SceneObject& parent, std::string name, const Place& place, std::string text,
                           std::string_view skin, SpriteRef icon) {
    ButtonAnimation& button = AddTapArea(parent, std::move(name), place);
    SceneObject& face = button.Object();
    face.Add<Image>(Theme::Skin(skin));
    // A place stretched between its anchors may have no positive `sizeDelta.y`, so 120 stands in;
    // that gives an icon of 69.6 and text of size 50.
    const float height = place.sizeDelta.y > 0 ? place.sizeDelta.y : 120;
    face.Add<HorizontalLayout>(LineOptions{.spacing = 12, .padding = {.bottom = 10}});
    if (icon)
        AddPicture(face, "Icon", Place::Centered(Vec2(height * 0.58f)), std::move(icon));
    // Starts with no width: the fitter widens it to the unwrapped text, so that the layout can
    // line it up with the icon.
    auto& label = AddWidget<Label>(face, "Text", Place::Centered({0, height - 10}), std::move(text),
                                   Theme::Headline(std::round(height * 0.42f)));
    label.Wrap = false;
    label.Object().Add<ContentFitter>(Axes::Horizontal);
    return button;
}

ButtonAnimation& AddIconButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                               std::string caption) {
    ButtonAnimation& button = AddTapArea(parent, std::move(name), place);
    SceneObject& face = button.Object();
    face.Add<Image>(Theme::Skin("button_blue"));
    // The inset is 16% of `sizeDelta.y`, 17.6 for a height of 110, so the place needs a fixed
    // height and not a stretched one.
    AddPicture(face, "Icon", Place::Fill(Padding::All(place.sizeDelta.y * 0.16f)), Theme::Icon(icon));
    if (!caption.empty())
        AddText(face, "Text", Place::AlongBottom(50, -52, -40), std::move(caption), Theme::Caption);
    return button;
}

Image& AddGauge(SceneObject& parent, std::string name, const Place& place, Color color) {
    Image& track = AddSkin(parent, std::move(name), place, "gauge_track");
    Image& fill = AddSkin(track.Object(), "Fill", {}, "gauge_fill");
    track.BlocksPointer = fill.BlocksPointer = false;
    fill.Tint = color;
    return fill;
}

// The result holds references into the scene, so it must not outlive the dialog's objects. Whether
// a tap on the shade closes the dialog is up to the caller.
Dialog AddDialog(SceneObject& parent, std::string title, Vec2 size) {
    // Far beyond its parent, so that it also covers what lies outside the safe area.
    ButtonAnimation& shade = AddTapArea(parent, "Shade", Place::Fill(Padding::All(-400)));
    shade.canUseAni = false;
    shade.Object().Add<Image>(Color::Hex(0x02040f, 0.74f));

    SceneObject& panel = AddSkin(parent, "Panel", Place::Centered(size), "panel").Object();
    // Leaves at least 140 units free on either side, which keeps the ribbon clear of the close
    // button: a panel 800 wide gets a ribbon of 520, and from 900 on it stays at 620.
    const Place across = Place::At(Anchor::Top, {std::min(size.x - 280, 620.0f), 130}, {0, 36});
    Label& heading = AddText(AddSkin(panel, "Ribbon", across, "ribbon").Object(), "Title",
                             Place::Fill({RibbonInset, 0, RibbonInset, 0}), std::move(title), Theme::Title);
    return {shade, panel, heading};
}

ButtonAnimation& Dialog::AddClose() const {
    ButtonAnimation& close = AddIconButton(panel, "Close", Place::At(Anchor::TopRight, {104, 104}, {10, 16}), "close");
    close.BtnSkin()->Sprite = Theme::Skin("button_red");
    return close;
}

ButtonAnimation& AddHeader(SceneObject& page, std::string title) {
    const Place across = Place::At(Anchor::Top, {560, 130}, {0, -TopBarHeight - 14});
    AddText(AddSkin(page, "Ribbon", across, "ribbon").Object(), "Title", Place::Fill({RibbonInset, 0, RibbonInset, 0}),
            std::move(title), Theme::Title);
    return AddIconButton(page, "Back", Place::At(Anchor::TopLeft, {120, 110}, {28, -TopBarHeight - 24}), "back");
}

Tween FloatAway(Label& text, float rise, float alpha, float seconds) {
    text.Object().SetActive(true);
    // `home` is read at the call, so the text must be at rest then. From a height of 100, a rise
    // of 80 takes it to 180 and then back to 100. Its alpha returns to 1, whatever it was before.
    const auto putBack = [&text, home = text.Object().LocalPosition()] {
        text.Object().SetLocalPosition(home);
        text.Tint.a = 1;
        text.Object().SetActive(false);
    };
    return Sequence(text)
        .Append(Tween::LocalMoveY(text.Object(), rise, seconds).Relative())
        .Join(WidgetTween::Fade(text, alpha, seconds).Ease(Ease::InQuad))
        .OnComplete(&text, putBack);
}

void PlayMenuMusic() {
    SoundController::PlayBackgroundSound(SoundController::Instance->Menu, true);
}

void ClickSound() {
    SoundController::Instance->RunClickSound();
}
