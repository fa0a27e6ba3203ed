// Text in the field, such as a score that floats up from a kill. It is aligned about the object's position.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text.h"

class TextMesh : public Drawable {
public:
    explicit TextMesh(std::string text = {}, const TextStyle& style = {}) : Text(std::move(text)), Style(style) {}

    std::string Text;
    TextStyle Style;

    void Draw(DrawList& list) override;

private:
    TextLayout layout;
};
