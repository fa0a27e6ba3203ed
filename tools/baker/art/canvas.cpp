/*
 * Measures, cuts, halves and encodes pictures that are held row by row from the top. Colours are
 * premultiplied, so averaging needs no weighting by alpha. Coordinates aren't checked: callers
 * keep boxes and borders within the canvas.
 */
#include "baker/art/canvas.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

bool Canvas::Opaque() const {
    // Where two shapes meet, rounding leaves a little less than full cover.
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[3] >= 250; });
}

Box Canvas::Covered() const {
    return Covered({0, 0, width, height});
}

// The edges start crossed over, so that the first painted pixel sets all four. `right` and
// `bottom` lie one past the paint: a lone pixel at (3, 5) gives {3, 5, 1, 1}.
Box Canvas::Covered(Box within) const {
    int left = within.x + within.width, top = within.y + within.height, right = 0, bottom = 0;
    for (int y = within.y; y < within.y + within.height; ++y) {
        for (int x = within.x; x < within.x + within.width; ++x) {
            if (At(x, y)[3] > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Canvas Canvas::Cropped(Box box) const {
    Canvas part(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        std::copy_n(&At(box.x, box.y + y), box.width, &part.At(0, y));
    return part;
}

// Adding 2 rounds to the nearest: 255, 255, 0 and 0 make 512 / 4 = 128. With an odd side, x + 1 or
// y + 1 would fall outside the picture.
Canvas Canvas::Halved() const {
    Canvas half(width / 2, height / 2);
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            for (int c = 0; c < 4; ++c)
                half.At(x / 2, y / 2)[c] =
                    (At(x, y)[c] + At(x + 1, y)[c] + At(x, y + 1)[c] + At(x + 1, y + 1)[c] + 2) / 4;
    return half;
}

// Clamping finds the nearest edge pixel: at a width of 10 and a border of 2, columns -2 and -1
// read 0, and 10 and 11 read 9.
void Canvas::Paste(const Canvas& picture, int x, int y, int border) {
    for (int row = -border; row < picture.height + border; ++row)
        for (int column = -border; column < picture.width + border; ++column)
            At(x + column, y + row) =
                picture.At(std::clamp(column, 0, picture.width - 1), std::clamp(row, 0, picture.height - 1));
}

std::vector<std::uint8_t> Canvas::Bytes() const {
    std::vector<std::uint8_t> bytes(pixels.size() * sizeof(Pixel));
    std::memcpy(bytes.data(), pixels.data(), bytes.size());
    return bytes;
}

// Pixels for which there are no bytes stay transparent, and surplus bytes are ignored.
Canvas Canvas::FromBytes(int width, int height, const std::vector<std::uint8_t>& bytes) {
    Canvas canvas(width, height);
    std::memcpy(canvas.pixels.data(), bytes.data(), std::min(bytes.size(), canvas.pixels.size() * sizeof(Pixel)));
    return canvas;
}

// The pixbuf borrows `pixels` without a copy, so the canvas must outlive it and have at least one
// pixel.
std::string Canvas::Png() const {
    const std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> view(
        gdk_pixbuf_new_from_data(pixels[0].data(), GDK_COLORSPACE_RGB, true, 8, width, height, width * 4, nullptr,
                                 nullptr),
        g_object_unref);
    char* bytes = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(view.get(), &bytes, &size, "png", nullptr, "compression", "2", nullptr))
        throw std::runtime_error("can't encode a PNG");
    const std::unique_ptr<char, decltype(&g_free)> owner(bytes, g_free);
    return {bytes, size};
}
