// What lines and trails share: a ribbon through some points, with one sprite stretched along the whole of it.
#pragma once

#include "engine/render/drawable.h"

class Strip : public Drawable {
public:
    /// Runs from its pivot's end, along whichever axis it was drawn on. Without one the strip is plain.
    SpriteRef Picture;
    bool Additive = false;

    /// At the start, in world units whatever the object's scale. The picture's frame is this wide.
    float Width = 0.1f;
    /// When unset, the same as at the start.
    std::optional<float> EndWidth;
    float WidthMultiplier = 1;
    /// `Tint` multiplies both.
    Color StartColor, EndColor;

    void Draw(DrawList& list) final;

protected:
    struct Knot {
        Vec2 position;
        /// From 0 at the strip's start to 1 at its end.
        float share = 0;
    };

    /// Appends the points in the world, from the start.
    virtual void Trace(std::vector<Knot>& knots) const = 0;

private:
    /// The unit vector to the left of the strip, halfway between that of the pieces that meet at a knot.
    Vec2 Across(std::size_t index) const;

    /// Kept only for its memory.
    std::vector<Knot> traced;
};
