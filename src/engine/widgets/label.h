// Text in a rectangle. It is laid out again only when it, its style or the rectangle's size has changed.
#pragma once

#include "engine/render/text.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"

class Label : public Graphic, public SizedContent {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {}) : Style(style), text(std::move(text)) {}

    TextStyle Style;
    /// Whether lines break at the rectangle's width.
    bool Wrap = true;
    /// When above 0, a text that would overflow is set smaller, down to this size.
    float ShrinkTo = 0;

    const std::string& Text() const { return text; }
    /// Shows all of it.
    void SetText(std::string value);
    /// Shows only the first characters, each where it will be when all show.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }
    int VisibleCharacters() const { return std::min(visibleCharacters, Layout().CharacterCount()); }

    /// At the style's own size: the width without wrapping, and the height at the rectangle's width.
    Vec2 PreferredSize() const override { return Fitted().preferredSize; }
    /// The lines as they are drawn.
    const TextLayout& Layout() const { return Fitted().layout; }
    /// Whether those reach beyond the rectangle.
    bool Overflows() const;

    void Draw(DrawList& list, const Paint& paint) const override;

private:
    /// All that a layout depends on, but for the text.
    struct Conditions {
        TextStyle style;
        Vec2 box;
        bool wrap = false;
        float shrinkTo = 0;

        bool operator==(const Conditions&) const = default;
    };

    struct Fit {
        std::optional<Conditions> conditions;
        TextLayout layout;
        Vec2 preferredSize;
    };

    const Fit& Fitted() const;

    std::string text;
    int visibleCharacters = TextLayout::AllCharacters;
    mutable Fit fit;
};

/// Has the next frame make the glyphs of every label under `root`, shown or not, as its text reads now: for a popup
/// that may open where no glyph should be made.
void PrewarmLabels(const SceneObject& root);
