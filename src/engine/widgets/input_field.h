// One line of text that the player types, through the input method where there is one. A click begins the editing;
// the enter key, the back key, a press elsewhere or hiding the field ends it. Put an image behind it for its looks.
#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"

class InputField : public HitArea, public PressHandler {
public:
    /// `placeholder` shows faintly while the field is empty.
    explicit InputField(const TextStyle& style = {.align = TextAlign::Left}, std::string placeholder = {});

    /// Both with the field's text. `SetText` raises neither.
    Signal<std::string> OnValueChanged, OnEndEdit;
    /// Of what the player types, in characters; 0 is no limit.
    int CharacterLimit = 0;

    std::string Text() const { return EncodeUtf8(characters); }
    void SetText(std::string_view text);

    bool Editing() const { return editing; }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void OnDisable() override { EndEdit(); }

private:
    void Update() override;
    void Insert(std::string_view text);
    void Press(std::string_view key);
    void Show();
    float WidthOf(std::u32string_view text) const;

    TextStyle style;
    std::string placeholder;
    std::u32string characters;
    std::size_t caret = 0;
    bool editing = false;
    float lastEditTime = 0;
    /// Where the text begins, from the left of its window.
    float textStart = 0;

    Handle<RectTransform> window;
    Handle<Label> label;
    Handle<Image> caretMark, compositionMark;
};
