// Paints a draw list with OpenGL ES 2, one draw call for each batch. It lives within the life of its context.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

#include <future>
#include <unordered_map>

struct RenderStats {
    int drawCalls = 0, quads = 0;
    /// Textures that were read from their files for this frame.
    int pagesLoaded = 0;
    /// Textures from memory, such as the glyphs', that were sent to the driver afresh for this frame.
    int texturesUploaded = 0;
    /// Of all textures that are held.
    std::size_t textureBytes = 0;
    int textures = 0;
    /// Drawn by copying their texels, one on each pixel.
    int quadsCopied = 0;
};

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Fills the whole of the bound framebuffer, which has the size that `Screen` says.
    void Render(const DrawList& list);
    const RenderStats& Stats() const { return stats; }

    /// Starts decoding these pages, each on a thread of its own, for the next frame.
    void ReadAhead(std::span<const Texture* const> pages);

private:
    struct Program {
        unsigned name = 0;
        int viewScale = 0;
    };

    struct Uploaded {
        unsigned name = 0;
        std::uint64_t version = 0;
        /// The folder of baked pages that it came from; empty for a texture from memory.
        std::string_view density;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
        Vec2 size;
        /// Sampled at the nearest texel, for a copy.
        bool nearest = false;
    };

    /// A page being decoded at the density that the window had when it was asked for.
    struct Reading {
        std::string_view density;
        std::future<Bitmap> page;
    };

    void Draw(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices);
    void UseProgram(int variant);
    /// Links the program when it is first asked for.
    const Program& ProgramFor(int variant);
    Uploaded& Bind(const Texture& texture);
    void Upload(Uploaded& uploaded, const Bitmap& bitmap);
    bool MustRead(const Texture& texture) const;
    void ReadPagesAhead(const DrawList& list);
    void DropUnusedTextures();

    /// By their switches; a batch of one colour has no second texture, so two of them are never made, and a copy has
    /// none but its own.
    std::array<Program, 9> programs;
    unsigned vertexBuffer = 0, indexBuffer = 0;
    std::unordered_map<std::uint64_t, Uploaded> textures;
    /// Pages that are being decoded meanwhile, for the next frame. Those that it doesn't draw are dropped after it.
    std::unordered_map<std::uint64_t, Reading> reading;
    std::int64_t frame = 0;
    RenderStats stats;
};
