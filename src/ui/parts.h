// What pages are built from. Each function adds a child to `parent` and returns what there is to keep of it.
#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/theme.h"
#include "ui/widgets/button_animation.h"

/// A sprite of the theme, stretched over its place. It stops pointers.
Image& AddSkin(SceneObject& parent, std::string name, const Place& place, std::string_view skin);
/// A picture that keeps its shape and lets pointers through.
Image& AddPicture(SceneObject& parent, std::string name, const Place& place, SpriteRef picture = nullptr);
/// It shrinks rather than overflow.
Label& AddText(SceneObject& parent, std::string name, const Place& place, std::string text = {},
               const TextStyle& style = Theme::Body);

/// Its children are "Icon", if it has one, and "Text". A page's main action is its one "button_gold".
ButtonAnimation& AddButton(SceneObject& parent, std::string name, const Place& place, std::string text,
                           std::string_view skin = "button_blue", SpriteRef icon = nullptr);
/// An icon on a small button, and a caption under that.
ButtonAnimation& AddIconButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                               std::string caption = {});
/// A button that is not seen: its looks are its children.
ButtonAnimation& AddTapArea(SceneObject& parent, std::string name, const Place& place = {});

/// A track, and its fill, whose `FillAmount` is the value.
Image& AddGauge(SceneObject& parent, std::string name, const Place& place, Color color);

struct Dialog {
    /// Darkens all that lies behind, and takes its taps.
    ButtonAnimation& shade;
    /// The top 110 units lie under the title.
    SceneObject& panel;
    Label& title;

    /// In the top right corner.
    ButtonAnimation& AddClose() const;
};

Dialog AddDialog(SceneObject& parent, std::string title, Vec2 size);

/// A page's heading, below the top bar, with the back button to its left.
ButtonAnimation& AddHeader(SceneObject& page, std::string title);

/// Shows the text, moves it by `rise` as it fades to `alpha`, and then hides it and puts it back.
Tween FloatAway(Label& text, float rise, float alpha, float seconds);

/// What the bars cover of a page.
inline constexpr float TopBarHeight = 130, BottomBarHeight = 170;

/// Runs the click sound, as most buttons do.
void ClickSound();
void PlayMenuMusic();
