// What quads are painted from. A texture only says where its pixels are; the renderer uploads them when it needs them.
#pragma once

#include "engine/core/handle.h"
#include "engine/render/bitmap.h"

#include <atomic>
#include <string>
#include <vector>

class Texture {
public:
    /// Atlases whose art a scene shows enlarged, such as "craft" for its pages "craft-0" and on. While `owner` lives,
    /// their pages are of full density in any window; the other pages keep to the window's density, since a full page
    /// holds four times the memory.
    struct Enlarged {
        Handle<const Tracked> owner;
        std::vector<std::string> atlases;

        bool Covers(const std::string& page) const;
    };
    static inline Enlarged FullDensityFor;

    /// A baked page, such as "battle-0".
    Texture(std::string page, bool opaque) : page(std::move(page)), opaque(opaque) {}
    explicit Texture(Bitmap pixels) : pixels(std::move(pixels)) {}
    Texture(const Texture&) = delete;

    /// Plain white, for quads of one colour.
    static const Texture& Blank();

    /// Never the same for two textures.
    std::uint64_t Id() const { return id; }
    /// Empty for a texture that is kept in memory.
    const std::string& Page() const { return page; }
    bool Opaque() const { return opaque; }

    const Bitmap& Pixels() const { return pixels; }
    Bitmap& EditPixels() {
        ++version;
        return pixels;
    }
    std::uint64_t Version() const { return version; }

private:
    // Atlases' pages are made on the thread that reads their descriptions.
    static inline std::atomic<std::uint64_t> lastId = 0;

    std::uint64_t id = ++lastId;
    std::string page;
    bool opaque = false;
    Bitmap pixels;
    std::uint64_t version = 0;
};
