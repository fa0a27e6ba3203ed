// A sprite stretched over a rectangle or, without a sprite, the rectangle in plain colour. A sprite that has borders is
// drawn in nine slices.
#pragma once

#include "engine/widgets/graphic.h"

/// The side from which a partly filled image grows. The radial ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    explicit Image(SpriteRef sprite = nullptr, Color tint = White);
    explicit Image(Color color) : Image(SpriteRef(), color) {}
    /// Loads the sprite.
    explicit Image(const std::string& path, Color tint = White) : Image(Assets::Get<::Sprite>(path), tint) {}

    SpriteRef Sprite;
    /// As large as fits, unstretched and in the middle.
    bool PreserveAspect = false;
    /// The share that shows, from 0 to 1.
    float FillAmount = 1;
    FillFrom Fill = FillFrom::Left;

    /// Gives the rectangle the sprite's own size, and draws its anchors together so that it keeps it.
    void SetNativeSize();

    void Draw(DrawList& list, const Paint& paint) const override;

private:
    Rect Target() const;
    void DrawCropped(DrawList& list, const Rect& target, const Paint& paint) const;
    void DrawSector(DrawList& list, const Rect& target, const Paint& paint) const;
};
