// One SVG file of symbols, and the sprites that it makes.
#pragma once

#include "baker/art/canvas.h"

#include <map>

/// An SVG file, taken apart at its root.
struct Sheet {
    struct Symbol {
        std::map<std::string, std::string> attributes;
        std::string content;
    };

    /// Throws an error that names the line.
    static Sheet Parse(const std::string& text);

    /// Makes what `materials` defines usable here. Where both define a name or a style, this sheet's own holds.
    void Inherit(const Sheet& materials);

    std::string styles, definitions;
    std::vector<Symbol> symbols;
};

struct DrawnSprite {
    std::string id;
    /// Left, top, width and height in art units from the pivot, y down. `pixels` covers `trimmed`.
    std::array<double, 4> frame{}, trimmed{};
    /// Left, top, right and bottom.
    std::array<double, 4> slice{};
    double scale = 1;
    bool picture = false;
    /// Its sides are even, so that it can be halved.
    Canvas pixels;
};

/// The painted parts of a trimmed sprite, each with the clear rim that `trimmed` has, in the same units: drawing these
/// alone spares filling the clear gaps between them. Empty where the sprite is one piece, or its pieces would cover
/// most of it anyway.
std::vector<std::array<double, 4>> PaintedPieces(const DrawnSprite& sprite);

/// Throws an error that names the symbol.
std::vector<DrawnSprite> DrawSprites(const Sheet& sheet);
