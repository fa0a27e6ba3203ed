// Finds sprites their places on as few pages as possible.
#pragma once

#include "baker/art/canvas.h"

inline constexpr int LargestPage = 4096;
/// Around each sprite its outermost pixels are repeated, so that filtering neither fades an edge nor shows a neighbour.
inline constexpr int SpriteBorder = 2;
inline constexpr int LargestSprite = LargestPage - 2 * SpriteBorder;

struct Placed {
    /// The index of the sheet, and of the sprite within it.
    std::size_t sheet = 0, sprite = 0;
    Box box;
};

struct PageLayout {
    int width = 0, height = 0;
    std::vector<Placed> sprites;
};

/// Sets the position of each box. The sprites come sheet by sheet, and those of one sheet share a page if they can.
std::vector<PageLayout> Pack(const std::vector<Placed>& sprites);
