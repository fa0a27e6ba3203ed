#include "engine/host/renderer.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"

#include <GLES2/gl2.h>
#include <SDL_thread.h>

#include <algorithm>

namespace {

using Vertex = DrawList::Vertex;

constexpr DrawList::Shade Unshaded{.color = {255, 255, 255, 255}};

// As many as 16-bit indices reach.
constexpr int QuadsPerCall = 65536 / 4;
constexpr int FramesToKeepUnusedTextures = 30 * Time::StepsPerSecond;
// Up to this many pixels for an art unit, the pages of half density are sharp enough.
constexpr float HalfDensityReach = 0.56f;

constexpr std::array Attributes{"position", "uv", "color", "extras"};

constexpr const char* VertexShader = R"(
    attribute vec2 position, uv;
    attribute vec4 color;
    attribute vec3 extras;
    uniform vec2 viewScale;
    varying vec2 at;
    varying vec4 tint;
    varying vec3 flashGreySecond;
    void main() {
        at = uv;
        tint = color;
        flashGreySecond = extras;
        gl_Position = vec4(position * viewScale, 0.0, 1.0);
    })";

// Without a GPU every instruction here counts, so a batch gets a program with only what it uses. Sampling costs the
// most: a blended layer over the whole window takes many times the CPU with a texture that it takes without one, so
// quads of one colour, such as the dimmers behind popups, don't read their plain white texture.
constexpr const char* FragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D first, second;
    varying vec2 at;
    varying vec4 tint;
    varying vec3 flashGreySecond;
    void main() {
    #if TEXTURED
        vec4 texel = texture2D(first, at);
    #else
        vec4 texel = vec4(1.0);
    #endif
    #if TWO_TEXTURES
        texel = mix(texel, texture2D(second, at), flashGreySecond.z);
    #endif
        vec4 result = texel * tint;
    #if EFFECTS
        vec3 grey = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
        result.rgb = mix(result.rgb, grey, flashGreySecond.y) + texel.a * flashGreySecond.x;
    #endif
    #if COPIED
        result = texel;
    #endif
        gl_FragColor = result;
    })";

/// The switches of a program, which add up to its place among the renderer's. A copy has none of the others.
constexpr int Effects = 1, TwoTextures = 2, Untextured = 4, Copied = 8;

GLuint LinkProgram(int variant) {
    const std::string switches = fmt::format(
        "#define EFFECTS {:d}\n#define TWO_TEXTURES {:d}\n#define TEXTURED {:d}\n#define COPIED {:d}\n",
        (variant & Effects) != 0, (variant & TwoTextures) != 0, (variant & Untextured) == 0, (variant & Copied) != 0);
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::array sources{switches.c_str(), stage == GL_VERTEX_SHADER ? VertexShader : FragmentShader};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, sources.size(), sources.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    for (GLuint index = 0; index < Attributes.size(); ++index)
        glBindAttribLocation(program, index, Attributes[index]);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
    }
    return program;
}

void PointAtVertices(int firstQuad) {
    const auto describe = [&](GLuint index, GLint size, GLenum type, std::size_t offset) {
        offset += sizeof(Vertex) * 4 * firstQuad;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    static_assert(offsetof(Vertex, secondTexture) == offsetof(Vertex, shade.flash) + 2);
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, shade.color));
    describe(3, 3, GL_UNSIGNED_BYTE, offsetof(Vertex, shade.flash));
}

void Scissor(const Rect& clip) {
    const auto inWindow = [](Vec2 world) {
        const Vec2 pixel = Screen::ToPixel(world) + Screen::Viewport().min;
        return std::pair(GLint(std::lround(pixel.x)), GLint(std::lround(pixel.y)));
    };
    const auto [left, bottom] = inWindow(clip.min);
    const auto [right, top] = inWindow(clip.max);
    glScissor(left, bottom, right - left, top - bottom);
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

std::string_view Density(const Texture& texture) {
    const bool small = Screen::PixelsPerUnit() / ArtUnitsPerWorldUnit <= HalfDensityReach;
    return small && !Texture::FullDensityFor.Covers(texture.Page()) ? "half" : "full";
}

std::string PageFile(const Texture& texture) {
    return fmt::format("{}/art/{}/{}.png", Assets::Folder(), Density(texture), texture.Page());
}

/// A page that can't be read is reported once and then shows nothing. One that is being read ahead is waited for.
Bitmap ReadPage(const Texture& texture, std::future<Bitmap> ahead) {
    Bitmap page(1, 1);
    Guarded("Loading a texture", [&] { page = ahead.valid() ? ahead.get() : Bitmap::LoadPng(PageFile(texture)); });
    return page;
}

/// On a thread that SDL didn't start, which would keep SDL's error text for the thread once it ends.
Bitmap LoadPngApart(const std::string& file) {
    struct Cleanup {
        Cleanup() = default;
        Cleanup(const Cleanup&) = delete;
        ~Cleanup() { SDL_TLSCleanup(); }
    } cleanup;
    return Bitmap::LoadPng(file);
}

bool Whole(float value) {
    return std::abs(value - std::round(value)) < 1e-3f;
}

/// Whether every quad of these lies square on the pixels with one texel on each. Sampling a texel's middle then gives
/// the texel itself, so the nearest texel gives what four would.
bool TexelsOnPixels(std::span<const Vertex> vertices, Vec2 textureSize) {
    for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
        for (std::size_t corner = quad; corner < quad + 4; ++corner) {
            const Vertex& at = vertices[corner];
            const Vertex& next = vertices[corner % 4 == 3 ? quad : corner + 1];
            const Vec2 pixel = Screen::ToPixel(at.position) + Screen::Viewport().min, texel = at.uv * textureSize;
            const Vec2 pixels = Screen::ToPixel(next.position) + Screen::Viewport().min - pixel;
            const Vec2 texels = next.uv * textureSize - texel;
            const bool square = std::abs(pixels.x) < 1e-3f || std::abs(pixels.y) < 1e-3f;
            if (!square || !Whole(pixel.x) || !Whole(pixel.y) || !Whole(texel.x) || !Whole(texel.y) ||
                std::abs(std::abs(pixels.x) - std::abs(texels.x)) > 1e-3f ||
                std::abs(std::abs(pixels.y) - std::abs(texels.y)) > 1e-3f)
                return false;
        }
    }
    return true;
}

} // namespace

Renderer::Renderer() {
    // The splash draws with these from its first frame. Those of one colour are first needed by the menus, and are
    // linked then, which keeps them out of the time to the first frame.
    for (int variant = 0; variant < Untextured; ++variant)
        ProgramFor(variant);

    std::vector<GLushort> indices;
    for (int quad = 0; quad < QuadsPerCall; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(GLushort(4 * quad + corner));
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (GLuint index = 0; index < Attributes.size(); ++index)
        glEnableVertexAttribArray(index);

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    for (const auto& [id, texture] : textures)
        glDeleteTextures(1, &texture.name);
    for (const Program& program : programs)
        if (program.name)
            glDeleteProgram(program.name);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Renderer::Render(const DrawList& list) {
    ++frame;
    stats = {.quads = list.QuadCount()};
    ReadPagesAhead(list);
    for (const Texture* texture : Sprite::Preloaded())
        Bind(*texture);

    const Rect viewport = Screen::Viewport();
    glViewport(GLint(viewport.min.x), GLint(viewport.min.y), GLsizei(viewport.Size().x), GLsizei(viewport.Size().y));
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches())
        Draw(batch, list.Vertices().subspan(4 * std::size_t(batch.firstQuad), 4 * std::size_t(batch.quadCount)));
    reading.clear();
    DropUnusedTextures();
}

bool Renderer::MustRead(const Texture& texture) const {
    if (texture.Page().empty())
        return false;
    const auto entry = textures.find(texture.Id());
    return entry == textures.end() || entry->second.density != Density(texture);
}

// The game's first frame wants the splash's three pages at once. Decoding is most of their cost, and each decodes on
// a core of its own. Later scenes read theirs one by one: pages decoded side by side each hold their memory at the same
// time, and a battle's are large.
void Renderer::ReadPagesAhead(const DrawList& list) {
    if (frame > 1)
        return;
    std::vector<const Texture*> wanted;
    const auto want = [&](const Texture* texture) {
        if (texture && MustRead(*texture) && std::ranges::find(wanted, texture) == wanted.end())
            wanted.push_back(texture);
    };
    std::ranges::for_each(Sprite::Preloaded(), want);
    for (const DrawList::Batch& batch : list.Batches())
        std::ranges::for_each(batch.textures, want);
    if (wanted.size() >= 2)
        ReadAhead(wanted);
}

void Renderer::ReadAhead(std::span<const Texture* const> pages) {
    for (const Texture* texture : pages)
        if (MustRead(*texture) && !reading.contains(texture->Id()))
            reading[texture->Id()] = {Density(*texture),
                                      std::async(std::launch::async, LoadPngApart, PageFile(*texture))};
}

void Renderer::Draw(const DrawList::Batch& batch, std::span<const Vertex> vertices) {
    const auto [first, second] = batch.textures;
    if (second) {
        glActiveTexture(GL_TEXTURE1);
        Bind(*second);
        glActiveTexture(GL_TEXTURE0);
    }
    Uploaded& uploaded = Bind(*first);
    // An opaque picture laid texel for pixel, such as the sky behind a battle on a window of its page's density, is
    // copied. llvmpipe fills it at a fraction of what blending four texels costs, for the same pixels.
    const bool copied = !batch.blended && !batch.effects && !second && first->Opaque() &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.shade == Unshaded; }) &&
                        TexelsOnPixels(vertices, uploaded.size);
    if (uploaded.nearest != copied) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, copied ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, copied ? GL_NEAREST : GL_LINEAR);
        uploaded.nearest = copied;
    }
    stats.quadsCopied += copied ? batch.quadCount : 0;
    const bool untextured = first == &Texture::Blank() && !second;
    UseProgram(copied ? Copied
                      : (batch.effects ? Effects : 0) | (second ? TwoTextures : 0) | (untextured ? Untextured : 0));
    Switch(GL_BLEND, batch.blended);
    Scissor(batch.clip);

    for (int done = 0; done < batch.quadCount; done += QuadsPerCall) {
        PointAtVertices(batch.firstQuad + done);
        glDrawElements(GL_TRIANGLES, 6 * std::min(batch.quadCount - done, QuadsPerCall), GL_UNSIGNED_SHORT, nullptr);
        ++stats.drawCalls;
    }
}

void Renderer::UseProgram(int variant) {
    const Program& program = ProgramFor(variant);
    const Vec2 scale = 1.0f / Screen::View().max;
    glUseProgram(program.name);
    glUniform2f(program.viewScale, scale.x, scale.y);
}

const Renderer::Program& Renderer::ProgramFor(int variant) {
    Program& program = programs[variant];
    if (!program.name) {
        program.name = LinkProgram(variant);
        program.viewScale = glGetUniformLocation(program.name, "viewScale");
        glUseProgram(program.name);
        glUniform1i(glGetUniformLocation(program.name, "second"), 1);
    }
    return program;
}

Renderer::Uploaded& Renderer::Bind(const Texture& texture) {
    const auto [entry, isNew] = textures.try_emplace(texture.Id());
    Uploaded& uploaded = entry->second;
    if (isNew)
        glGenTextures(1, &uploaded.name);
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    uploaded.lastUsed = frame;

    if (texture.Page().empty()) {
        if (isNew || uploaded.version != texture.Version()) {
            Upload(uploaded, texture.Pixels());
            ++stats.texturesUploaded;
        }
        uploaded.version = texture.Version();
    } else if (uploaded.density != Density(texture)) {
        auto ahead = reading.extract(texture.Id());
        const bool readAhead = ahead && ahead.mapped().density == Density(texture);
        Upload(uploaded, ReadPage(texture, readAhead ? std::move(ahead.mapped().page) : std::future<Bitmap>()));
        uploaded.density = Density(texture);
        ++stats.pagesLoaded;
    }
    return uploaded;
}

void Renderer::Upload(Uploaded& uploaded, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    uploaded.bytes = bitmap.pixels.size() * sizeof(Pixel);
    uploaded.size = {float(bitmap.width), float(bitmap.height)};
    uploaded.nearest = false;
}

void Renderer::DropUnusedTextures() {
    for (auto entry = textures.begin(); entry != textures.end();) {
        if (frame - entry->second.lastUsed > FramesToKeepUnusedTextures) {
            glDeleteTextures(1, &entry->second.name);
            entry = textures.erase(entry);
        } else {
            ++stats.textures;
            stats.textureBytes += entry++->second.bytes;
        }
    }
}
