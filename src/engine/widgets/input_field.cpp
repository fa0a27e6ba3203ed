/*
 * Edits one line of text in a masked window, with a caret and a mark under text still being
 * composed. A click starts the editing and places the caret; Update then applies the keystrokes,
 * ends the editing on a touch elsewhere and calls Show. Show rebuilds everything visible from the
 * characters, the caret and the current composition. One field edits at a time, tracked by a
 * shared handle.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas_group.h"

namespace {

constexpr float SideMargin = 24, MarkWidth = 3;
constexpr float PlaceholderAlpha = 0.4f;
constexpr float BlinkSeconds = 1;

PerRun<Handle<InputField>> focused;

bool Printable(char32_t character) {
    return character >= U' ' && character != 0x7f;
}

} // namespace

InputField::InputField(const TextStyle& style, std::string placeholder)
    : style(style), placeholder(std::move(placeholder)) {
    // What the user types is shown as it stands, not read as markup.
    this->style.markup = false;
}

void InputField::OnAttach() {
    HitArea::OnAttach();
    window = AddWidget<Mask>(Object(), "Window", Place::Fill({.left = SideMargin, .right = SideMargin})).RectTrans();
    label = AddWidget<Label>(window->Object(), "Text", Place::Fill(), "", style);
    label->Wrap = false;
    // Show does the aligning itself by moving the label, so the label must always start at its
    // left edge.
    label->Style.align = TextAlign::Left;
    caretMark = AddWidget<Image>(window->Object(), "Caret", {}, style.color);
    compositionMark = AddWidget<Image>(window->Object(), "Composition", {}, style.color);
    Show();
}

void InputField::SetText(std::string_view text) {
    characters = DecodeUtf8(text);
    caret = characters.size();
    Show();
}

void InputField::BeginEdit() {
    if (editing || !ActiveAndEnabled())
        return;
    // The other field ends first, because its EndEdit withdraws the request for text that Show
    // makes for this one below. The handle may still name this field from an earlier edit; EndEdit
    // then returns at once.
    if (const Handle<InputField> other = std::exchange(*focused, this))
        other->EndEdit();
    editing = true;
    caret = characters.size();
    lastEditTime = Time::RealNow();
    Show();
}

void InputField::EndEdit() {
    // Clearing the flag first means that a listener that calls EndEdit again raises no second
    // event.
    if (!std::exchange(editing, false))
        return;
    Input::WantText(std::nullopt);
    Show();
    OnEndEdit.Raise(Text());
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // BeginEdit moves the caret to the end, which may slide a long line. The click was aimed at
    // the line as it lay before, so that position is measured first and put back afterwards.
    const float startAsSeen = textStart;
    const float x = event.PositionIn(window->Object()).x - window->LocalRect().min.x - textStart;
    BeginEdit();
    textStart = startAsSeen;
    const auto middleOf = [&](std::size_t index) {
        return (WidthOf(characters.substr(0, index)) + WidthOf(characters.substr(0, index + 1))) / 2;
    };
    // Passes each character whose middle lies left of the click. With characters 10 wide, a click
    // at 17 passes the middles at 5 and 15 and stops at caret 2.
    for (caret = 0; caret < characters.size() && middleOf(caret) < x;)
        ++caret;
}

void InputField::Update() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // A stroke or a listener may have ended the editing; the remaining strokes are then
        // dropped.
        if (!editing)
            break;
        const std::u32string before = characters;
        Insert(stroke.Text);
        Press(stroke.Key);
        lastEditTime = Time::RealNow();
        // Comparing the text keeps mere caret moves from being reported.
        if (editing && characters != before)
            OnValueChanged.Raise(Text());
    }
    for (const Touch& touch : Input::Touches())
        if (editing && touch.Phase == TouchPhase::Began && Pointers::PressTarget(touch.Position) != &Object())
            EndEdit();
    Show();
}

void InputField::Insert(std::string_view text) {
    // The limit is checked per character, so a long insert is cut short: with a limit of 5 and 3
    // present, 4 new ones leave only the first 2. A limit of 0 or less means none.
    for (const char32_t character : DecodeUtf8(text))
        if (Printable(character) && (CharacterLimit <= 0 || int(characters.size()) < CharacterLimit))
            characters.insert(caret++, 1, character);
}

// Keeps the caret between 0 and the length. Delete needs no test at the end of the text, where
// erase removes nothing.
void InputField::Press(std::string_view key) {
    if (key == Key::Enter || key == Key::Back)
        EndEdit();
    else if (key == Key::Backspace && caret > 0)
        characters.erase(--caret, 1);
    else if (key == Key::Delete)
        characters.erase(caret, 1);
    else if (key == Key::Left && caret > 0)
        --caret;
    else if (key == Key::Right && caret < characters.size())
        ++caret;
    else if (key == Key::Home)
        caret = 0;
    else if (key == Key::End)
        caret = characters.size();
}

float InputField::WidthOf(std::u32string_view text) const {
    float width = 0;
    for (const char32_t character : text)
        width += GlyphAdvance(style.font, character) * style.size;
    return width;
}

void InputField::Show() {
    // A listener may have destroyed the field.
    if (!label)
        return;
    // The composition is only displayed at the caret; it is not part of the characters until it
    // arrives as a keystroke.
    const std::u32string composing = editing ? DecodeUtf8(Input::Composition()) : U"";
    const std::u32string head = characters.substr(0, caret), line = head + composing + characters.substr(caret);
    const bool hinting = line.empty() && !editing;
    label->SetText(hinting ? placeholder : EncodeUtf8(line));
    label->Tint.a = hinting ? PlaceholderAlpha : 1;

    // A line that fits is aligned. A longer one slides no further than it must to keep the caret in the window.
    const float room = window->Size().x - MarkWidth, spare = room - label->PreferredSize().x;
    const float headWidth = WidthOf(head), caretX = headWidth + WidthOf(composing);
    // With room 100, a line of 150 and the caret at 120, a start of 0 moves to -20. When the caret
    // then goes back to 60 it is still in view, and the line stays put.
    if (spare >= 0)
        textStart = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? spare / 2 : spare;
    else
        textStart = editing ? std::clamp(std::min(std::max(textStart, -caretX), room - caretX), spare, 0.0f) : 0;
    label->RectTrans().SetOffsets({textStart, 0}, {});

    // Counted from the last edit, so the caret is lit for the first half second after each
    // keystroke.
    const bool lit = std::fmod(Time::RealNow() - lastEditTime, BlinkSeconds) < BlinkSeconds / 2;
    caretMark->SetEnabled(editing && lit);
    caretMark->RectTrans().SetPlace(Place::At(Anchor::Left, {MarkWidth, style.size * 1.1f}, {textStart + caretX, 0}));
    // As wide as the composing text, so it has no width when there is none.
    compositionMark->RectTrans().SetPlace(
        Place::At(Anchor::Left, {caretX - headWidth, MarkWidth}, {textStart + headWidth, -style.size * 0.6f}));

    // Repeated with every Show, so the area given to the input follows a field that moves.
    if (editing) {
        const Rect area = RectTrans().WorldRect();
        Input::WantText(Rect{Screen::ToPixel(area.min), Screen::ToPixel(area.max)});
    }
}
