#include "engine/render/texture.h"

const Texture& Texture::Blank() {
    static const Texture blank(Bitmap(1, 1, {255, 255, 255, 255}));
    return blank;
}
