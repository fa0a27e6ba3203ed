// The window, or for tests and tools a picture in memory, into which the scene is drawn. There is one at a time, and it
// may outlast many runs.
#pragma once

#include "engine/host/renderer.h"
#include "engine/render/screen.h"

struct DisplayOptions {
    std::string title;
    /// In the desktop's units. A window that would not fit on the desktop opens smaller.
    int width = Screen::DefaultWidth, height = Screen::DefaultHeight;
    /// Needs no desktop, and takes its size from `Screen::Resize` in place of the above.
    bool windowless = false;
};

/// Tells a player who started the game from the desktop, where no terminal shows what went wrong, why it could not
/// start. Shows nothing where there is no desktop, or the game is drawn off screen.
void ShowStartFailure(const std::string& title, const std::string& text);

class Display {
public:
    /// Throws an error that a player can read when there is no display, or no OpenGL on it.
    explicit Display(const DisplayOptions& options);
    Display(const Display&) = delete;
    ~Display();

    /// Of the window. The sprite must be an opaque picture with a texture of its own.
    void SetIcon(const std::string& spritePath);
    /// Starts decoding the pages of these sprites for the next frame, while the game goes on.
    void ReadAhead(const std::vector<std::string>& spritePaths);

    /// Draws the scene and shows it.
    void Render();
    /// The same for quads of one's own.
    void Render(const DrawList& list);

    /// Draws the scene and returns the whole window.
    Bitmap Capture();
    void SaveScreenshot(const std::string& pngPath) { Capture().SavePng(pngPath); }

    /// Of the last frame.
    const RenderStats& Stats() const { return renderer->Stats(); }

    /// Tells `Screen` the window's size. Drawing does so too.
    void UpdateScreen();
    /// Between the desktop's units within the window, y down, and the screen's pixels.
    Vec2 ToScreen(Vec2 point) const;
    Vec2 ToWindow(Vec2 pixel) const;
    /// In the desktop's units.
    Vec2 WindowSize() const;

private:
    struct Video;
    class Offscreen;

    void CollectScene();
    void Draw(const DrawList& list);

    std::unique_ptr<Video> video;
    std::unique_ptr<Offscreen> offscreen;
    std::optional<Renderer> renderer;
    DrawList scene;
};
