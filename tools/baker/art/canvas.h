// Premultiplied RGBA pixels, and the few things that the baker does with them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

class Canvas {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Canvas() = default;
    Canvas(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    bool Opaque() const;
    /// Around all that is not transparent; without a size when nothing is.
    Box Covered() const;
    Box Covered(Box within) const;
    Canvas Cropped(Box box) const;
    /// Of a canvas whose sides are even.
    Canvas Halved() const;
    /// Copies `picture` to (x, y), and repeats its outermost pixels for `border` more all round.
    void Paste(const Canvas& picture, int x, int y, int border);

    std::vector<std::uint8_t> Bytes() const;
    static Canvas FromBytes(int width, int height, const std::vector<std::uint8_t>& bytes);
    /// The file holds the premultiplied values as they are.
    std::string Png() const;

private:
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};
