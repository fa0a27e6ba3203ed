#include "engine/host/display.h"

#include "engine/assets/assets.h"
#include "engine/render/drawable.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __SANITIZE_ADDRESS__
// What the GL driver keeps in its statics would count as leaked once it is unloaded, so here it stays loaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace {

constexpr int LeastWidth = 216, LeastHeight = 384;
// Leaves room for the window's title bar.
constexpr float MostOfDesktop = 0.94f;
// Without a GPU, Mesa's software rasteriser starts a thread for every core; for a window this small their hand-offs
// cost more than they share out. Three draw a battle with about two thirds of the CPU of fifteen, and are still
// enough for the menus, which cover the screen more often over, to keep within a frame; two are not.
constexpr const char* SoftwareRasteriserThreads = "3";
// The rasteriser also has a path of its own for quads that it can fill in fixed point. For the game's quads, most of
// them turned or blended, trying it costs more than it saves: a crowded level takes about 13 % more CPU with it, and
// so do the menus and the bosses.
constexpr const char* SoftwareRasteriserShortcuts = "no_linear";

// Pages, and the driver's copies of them, are blocks of megabytes. glibc's allocator raises its bound for mapping a
// block apart to the largest that is freed, so that later pages come from the heap and stay resident once dropped; a
// fixed bound gives each back as it is freed. A crowded level held 16 MiB less (peak 12 less) for the same CPU.
constexpr int LeastBlockMappedApart = 1 << 20;

/// SDL's video subsystem, for as long as this lives.
struct VideoSystem {
    explicit VideoSystem(bool windowless) {
        // Read when the driver starts. A value that the player set stands.
        setenv("LP_NUM_THREADS", SoftwareRasteriserThreads, 0);
        setenv("LP_PERF", SoftwareRasteriserShortcuts, 0);
        if (windowless)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Tools have no event loop in which to hear of a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, windowless ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front is a tap like any other. SDL would otherwise drop it, and a
        // player who clicked a button of the game in the background would find the first tap lost.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // With no desktop, SDL falls back on a driver that shows nothing.
        const bool invisible = started && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
                               SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (invisible)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (!started || invisible)
            throw std::runtime_error("There is no display to open a window on. Start the game from a desktop, or set "
                                     "DISPLAY or WAYLAND_DISPLAY.");
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const DisplayOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (options.windowless)
        return SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);

    Vec2 size(options.width, options.height);
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        size *= std::min({1.0f, float(desktop.w) / size.x, MostOfDesktop * float(desktop.h) / size.y});
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                            int(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

struct Display::Video {
    VideoSystem system;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;

    explicit Video(const DisplayOptions& options)
        : system(options.windowless), window(OpenWindow(options), SDL_DestroyWindow),
          context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
        if (!context)
            throw std::runtime_error(std::string("Can't open a window with OpenGL ES 2: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(window.get(), LeastWidth, LeastHeight);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }
};

/// A framebuffer in place of the window's.
class Display::Offscreen {
public:
    Offscreen() {
        glGenFramebuffers(1, &framebuffer);
        glGenTextures(1, &texture);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    Offscreen(const Offscreen&) = delete;
    ~Offscreen() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

    void Resize(Vec2 newSize) {
        if (std::exchange(size, newSize) == newSize)
            return;
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(size.x), GLsizei(size.y), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }

private:
    GLuint framebuffer = 0, texture = 0;
    Vec2 size;
};

Display::Display(const DisplayOptions& options) : video(std::make_unique<Video>(options)) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LeastBlockMappedApart);
#endif
    if (options.windowless)
        offscreen = std::make_unique<Offscreen>();
    renderer.emplace();
    UpdateScreen();
}

Display::~Display() = default;

void Display::SetIcon(const std::string& spritePath) {
    Bitmap icon = Bitmap::LoadPng(Assets::Folder() + "/art/full/" + spritePath + ".png");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(video->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Display::ReadAhead(const std::vector<std::string>& spritePaths) {
    std::vector<const Texture*> pages;
    for (const std::string& path : spritePaths)
        if (const SpriteRef sprite = Sprite::Load(path))
            pages.push_back(sprite->texture.get());
    renderer->ReadAhead(pages);
}

void Display::Render() {
    CollectScene();
    Render(scene);
}

void Display::Render(const DrawList& list) {
    Draw(list);
    if (offscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(video->window.get());
}

Bitmap Display::Capture() {
    CollectScene();
    Draw(scene);
    Bitmap picture(int(Screen::WindowSize().x), int(Screen::WindowSize().y));
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, picture.height - 1 - y));
    for (Pixel& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

void Display::UpdateScreen() {
    if (offscreen)
        return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(video->window.get(), &width, &height);
    Screen::Resize(width, height);
}

Vec2 Display::ToScreen(Vec2 point) const {
    const Vec2 size = WindowSize();
    return Vec2{point.x, size.y - point.y} * (Screen::WindowSize() / size) - Screen::Viewport().min;
}

Vec2 Display::ToWindow(Vec2 pixel) const {
    const Vec2 size = WindowSize();
    const Vec2 point = (pixel + Screen::Viewport().min) * (size / Screen::WindowSize());
    return {point.x, size.y - point.y};
}

Vec2 Display::WindowSize() const {
    if (offscreen)
        return Screen::WindowSize();
    int width = 0, height = 0;
    SDL_GetWindowSize(video->window.get(), &width, &height);
    return Vec2(width, height);
}

void Display::CollectScene() {
    UpdateScreen();
    // When the glyphs of earlier frames have filled their atlas, it is emptied; when one frame's do, it grows.
    constexpr int Attempts = 4;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (attempt > 0)
            GlyphAtlas::Shared().MakeRoom(attempt > 1);
        TextLayout::RunPrewarming();
        scene.Clear();
        Drawable::DrawAll(scene);
        if (!GlyphAtlas::Shared().Full())
            return;
    }
}

void Display::Draw(const DrawList& list) {
    if (offscreen)
        offscreen->Resize(Screen::WindowSize());
    renderer->Render(list);
}

void ShowStartFailure(const std::string& title, const std::string& text) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}
