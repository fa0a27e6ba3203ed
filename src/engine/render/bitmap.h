// Pixels in memory, and as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top. Colours are premultiplied by their alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    // Both throw an error that names the file.
    static Bitmap LoadPng(const std::string& path);
    void SavePng(const std::string& path) const;
};
