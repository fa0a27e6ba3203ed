// The main loop: it feeds the desktop's events to the game, steps it 60 times a second and draws it.
#pragma once

#include "engine/core/math.h"
#include "engine/render/screen_capture.h"

#include <optional>

class Display;
class Runtime;
union SDL_Event;

class Host {
public:
    Host(Display& display, Runtime& runtime);

    /// Returns, with the game paused, once the window is closed, SIGINT or SIGTERM arrives, or `Quit` is called.
    /// While the window is minimised or without focus, the game is paused and the loop sleeps.
    void Run();
    /// Ends `Run` after the step under way.
    void Quit() { quitting = true; }

    /// Handles the events that have arrived. `Run` does so before each frame.
    void PumpEvents();

private:
    bool Quitting() const;
    void Dispatch(const SDL_Event& event);
    void OnWindowChange(int change);
    void UpdateTextInput();

    Display& display;
    Runtime& runtime;
    bool quitting = false;
    bool minimised = false, unfocused = false;
    /// The window needs drawing although nothing has been stepped.
    bool exposed = false;
    std::optional<Rect> textArea;
    ScreenCapture::Server captures;
};
