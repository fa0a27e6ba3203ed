// The base of the widgets that can be seen. Their canvas paints them in tree order, parents first.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/widgets/widget.h"

class Graphic : public Widget {
public:
    /// Multiplies the graphic's own colours.
    Color Tint;
    /// Drained of colour, as for something that is locked.
    bool Greyscale = false;
    bool Additive = false;

    /// `paint` already holds the fields above and the opacity of the groups around.
    virtual void Draw(DrawList& list, const Paint& paint) const = 0;
};
