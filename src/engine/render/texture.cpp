/*
 * Supplies the shared white texture and matches pages to enlarged atlases.
 */
#include "engine/render/texture.h"

#include <algorithm>

const Texture& Texture::Blank() {
    static const Texture blank(Bitmap(1, 1, {255, 255, 255, 255}));
    return blank;
}

bool Texture::Enlarged::Covers(const std::string& page) const {
    // With the hyphen, "craft" covers "craft-0" but not "crafting-0".
    return owner &&
           std::ranges::any_of(atlases, [&](const std::string& atlas) { return page.starts_with(atlas + "-"); });
}
