/*
 * Groups sprites by sheet and sets each group out in rows on pages of at most `LargestPage` a
 * side. `Pack` adds whole sheets to a group while their bordered area should fit one page, and
 * `Shelve` then places the group. Within a page the sprites end up ordered by height, so `sheet`
 * and `sprite` are what ties a place back to its picture.
 */
#include "baker/art/atlas.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

/// The share of a page that shelves can be expected to fill.
constexpr double ShelfYield = 0.85;

int Bordered(int side) {
    return side + 2 * SpriteBorder;
}

double Area(const Placed& sprite) {
    return double(Bordered(sprite.box.width)) * Bordered(sprite.box.height);
}

/// Lays the sprites in rows, tallest first, on a new page that is about square; and on more if that one overflows.
void Shelve(std::vector<Placed> sprites, double area, std::vector<PageLayout>& pages) {
    std::ranges::stable_sort(sprites, std::greater(), [](const Placed& sprite) { return sprite.box.height; });
    const int rowWidth = std::min(int(std::sqrt(area / ShelfYield)), LargestPage);
    int x = 0, y = 0;
    pages.emplace_back();
    for (Placed& sprite : sprites) {
        const int width = Bordered(sprite.box.width), height = Bordered(sprite.box.height);
        // A row may also run as far as the page is already wide, as that costs no space. A sprite
        // wider than `rowWidth` still gets its place and widens the page.
        if (x + width > std::max(rowWidth, pages.back().width)) {
            x = 0;
            y = pages.back().height;
        }
        if (y + height > LargestPage) {
            pages.emplace_back();
            x = y = 0;
        }
        sprite.box.x = x + SpriteBorder;
        sprite.box.y = y + SpriteBorder;
        x += width;

        PageLayout& page = pages.back();
        page.sprites.push_back(sprite);
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height);
    }
}

} // namespace

std::vector<PageLayout> Pack(const std::vector<Placed>& sprites) {
    std::map<std::size_t, double> sheetAreas;
    for (const Placed& sprite : sprites)
        sheetAreas[sprite.sheet] += Area(sprite);

    std::vector<PageLayout> pages;
    std::vector<Placed> together;
    double area = 0;
    for (const Placed& sprite : sprites) {
        const bool newSheet = !together.empty() && together.back().sheet != sprite.sheet;
        // Weighs the whole sheet before its first sprite goes in, so that it isn't split halfway.
        // The limit is 0.85 * 4096 * 4096, about 14.26 million pixels.
        if (newSheet && area + sheetAreas[sprite.sheet] > ShelfYield * LargestPage * LargestPage) {
            Shelve(std::move(together), area, pages);
            together = {};
            area = 0;
        }
        together.push_back(sprite);
        area += Area(sprite);
    }
    if (!together.empty())
        Shelve(std::move(together), area, pages);
    return pages;
}
