/*
 * Reads and writes PNG files through SDL surfaces, which their owner frees on every way out,
 * exceptions included.
 */
#include "engine/render/bitmap.h"

#include "engine/core/files.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Bitmap Bitmap::LoadPng(const std::string& path) {
    // Readied once, before pages may be decoded on several threads at a time.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
    const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (file) {
        Bitmap bitmap(file->w, file->h);
        // This format means the bytes r, g, b, a in memory on any machine, which is how `Pixel`
        // lays them out.
        if (SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch, SDL_PIXELFORMAT_RGBA32,
                              bitmap.pixels.data(), file->w * int(sizeof(Pixel))) == 0)
            return bitmap;
    }
    // Reached when the file can't be loaded and also when its pixels can't be converted.
    throw std::runtime_error("Can't read the picture " + path + ": " + SDL_GetError());
}

void Bitmap::SavePng(const std::string& path) const {
    WriteFile(path, ""); // Makes the folders on the way.
    // The surface borrows the pixels and doesn't free them. SDL wants a pointer that isn't const,
    // though saving only reads.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                          width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0)
        throw std::runtime_error("Can't write the picture " + path + ": " + SDL_GetError());
}
