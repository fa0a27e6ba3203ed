// Text, broken into lines and ready to draw. All lengths are art units, those of the interface canvas; a layout is the
// same in every window and needs no display.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/font.h"

#include <climits>

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    Font font = Font::Body;
    float size = 36;
    Color color;
    Color outlineColor = Black;
    float outlineWidth = 0;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// Whether `<color=#rrggbb>…</color>` colours what it encloses. Turn it off for what a player has typed.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    /// The height of a line, as a share of the font's size.
    static constexpr float LineHeight = 1.25f;
    static constexpr int AllCharacters = INT_MAX;

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, float wrapWidth = 0) { Set(text, style, wrapWidth); }

    /// Lines break at "\n" and, when `wrapWidth` is above 0, between words and between Chinese characters, though never
    /// before closing or after opening punctuation. Costs next to nothing when nothing has changed.
    void Set(std::string_view text, const TextStyle& style, float wrapWidth = 0);

    /// Of the longest line, and of all lines together. An empty text is one line high.
    Vec2 Size() const { return size; }
    int LineCount() const { return int(lines.size()); }
    /// Without markup, and without the spaces at which it was wrapped.
    std::string Line(int index) const;
    /// Not counting markup.
    int CharacterCount() const { return int(characters.size()); }
    /// The middle of a caret after the last character, for the text drawn in `box`.
    Vec2 EndPosition(const Rect& box) const;

    /// Aligns the text in `box`, which it may overflow, and which `toWorld` places. The paint's tint multiplies the
    /// style's colours. Only the first `visibleCharacters` show, each where it will be when all do.
    void Draw(DrawList& list, const Rect& box, const Affine& toWorld, const Paint& paint = {},
              int visibleCharacters = AllCharacters) const;

    /// Has the next frame prepare these characters, so that their first appearance costs nothing.
    static void Prewarm(std::string_view text, const TextStyle& style);
    /// Called before a frame is made.
    static void RunPrewarming();

private:
    struct Character {
        char32_t code = 0;
        float advance = 0;
        Color color;
    };

    struct Span {
        int begin = 0, end = 0;
        float width = 0;
    };

    void Parse();
    void BreakLines();
    void AddLine(int begin, int end, bool wrapped);
    /// The left end of a line, at half its height.
    Vec2 LineStart(int index, const Rect& box) const;
    int ChoosePixelSize(float pixelsPerArtUnit) const;

    std::string source;
    TextStyle style;
    float wrapWidth = 0;
    std::vector<Character> characters;
    std::vector<Span> lines;
    Vec2 size;

    // The scale of the last drawing, and the one that the glyphs were made for.
    mutable float lastScale = 0, glyphScale = 0;
};
