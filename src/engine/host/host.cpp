/*
 * Drives the game from one loop: events first, then as many steps as the pacer says are due, then
 * one drawing and a sleep until the next is due. `Dispatch` turns SDL's events into calls of
 * `InputFeed`, with positions converted to the screen's pixels, or into changes of the window's
 * state. That state decides whether the runtime is paused, which `Run` looks at in each round.
 */
#include "engine/host/host.h"

#include "engine/host/display.h"
#include "engine/host/pacer.h"
#include "engine/input/input.h"
#include "engine/runtime.h"

#include <SDL.h>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds PausedSleep{50};
constexpr int MousePointer = 0;

// Adding one keeps finger 0 apart from the mouse, and the mask keeps the result positive in an
// int.
int PointerOf(SDL_FingerID finger) {
    return MousePointer + 1 + int(finger & 0xFFFFFF);
}

// SDL's name in lower case, with keypad keys in brackets: "Keypad 7" becomes "[7]". The keypad's
// Enter is caught earlier, since it would otherwise become "[enter]".
std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK)
        return std::string(Key::Back);
    if (key == SDLK_KP_ENTER)
        return std::string(Key::Enter);
    std::string name = SDL_GetKeyName(key);
    for (char& letter : name)
        letter = char(SDL_tolower(letter));
    constexpr std::string_view Keypad = "keypad ";
    return name.starts_with(Keypad) ? "[" + name.substr(Keypad.size()) + "]" : name;
}

} // namespace

Host::Host(Display& display, Runtime& runtime) : display(display), runtime(runtime) {
    // Positions of events are converted with the screen's size, so it has to be known before the
    // first is handled.
    display.UpdateScreen();
}

bool Host::Quitting() const {
    return quitting || Runtime::QuitRequested();
}

void Host::Run() {
    Pacer pacer(Clock::now());
    for (PumpEvents(); !Quitting(); PumpEvents()) {
        if (runtime.Paused()) {
            // Draws once for each time the window was exposed, not in every round of the pause.
            if (std::exchange(exposed, false) && !minimised)
                display.Render();
            std::this_thread::sleep_for(PausedSleep);
            // Starts the count afresh, so the time spent paused is not made up for in steps.
            pacer = Pacer(Clock::now());
            continue;
        }
        for (int steps = pacer.Take(Clock::now()); steps > 0 && !Quitting(); --steps)
            runtime.Step();
        // After the steps, so that a text field opened or closed in them takes effect in this
        // round.
        UpdateTextInput();
        display.Render();
        ScreenCapture::Serve([this] { return display.Capture(); });
        std::this_thread::sleep_until(pacer.NextDue());
    }
    runtime.SetPaused(true);
}

void Host::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Dispatch(event);
}

void Host::Dispatch(const SDL_Event& event) {
    const auto mouse = [&](int x, int y) { return display.ToScreen(Vec2(x, y)); };
    // SDL gives touches as shares of the window: 0.5 in a window 400 wide is 200.
    const auto finger = [&] { return display.ToScreen(Vec2{event.tfinger.x, event.tfinger.y} * display.WindowSize()); };

    switch (event.type) {
    case SDL_QUIT:
        return Quit();
    case SDL_WINDOWEVENT:
        return OnWindowChange(event.window.event);

    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            InputFeed::PointerDown(MousePointer, mouse(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, so hovering moves no pointer.
        if (event.motion.state & SDL_BUTTON_LMASK)
            InputFeed::PointerMove(MousePointer, mouse(event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            InputFeed::PointerUp(MousePointer, mouse(event.button.x, event.button.y));
        return;

    // `Display` turns off the mouse events that SDL derives from touches, so a touch is not
    // reported twice.
    case SDL_FINGERDOWN:
        return InputFeed::PointerDown(PointerOf(event.tfinger.fingerId), finger());
    case SDL_FINGERMOTION:
        return InputFeed::PointerMove(PointerOf(event.tfinger.fingerId), finger());
    case SDL_FINGERUP:
        return InputFeed::PointerUp(PointerOf(event.tfinger.fingerId), finger());

    case SDL_KEYDOWN:
        return InputFeed::KeyDown(KeyName(event.key.keysym.sym));
    case SDL_KEYUP:
        return InputFeed::KeyUp(KeyName(event.key.keysym.sym));
    case SDL_TEXTINPUT:
        return InputFeed::Text(event.text.text);
    case SDL_TEXTEDITING:
        return InputFeed::Composition(event.edit.text);
    // SDL's form for long compositions, which `Display` asks for by a hint. Its text belongs to
    // the receiver, hence the free.
    case SDL_TEXTEDITING_EXT:
        InputFeed::Composition(event.editExt.text);
        return SDL_free(event.editExt.text);
    default:
        return;
    }
}

void Host::OnWindowChange(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        display.UpdateScreen();
        // A new size also calls for a new drawing, even while paused.
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
        exposed = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        unfocused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        minimised = unfocused = false;
        break;
    default:
        break;
    }
    // Either flag is enough to pause, so a window restored without focus stays paused.
    runtime.SetPaused(minimised || unfocused);
}

void Host::UpdateTextInput() {
    const std::optional<Rect>& wanted = Input::TextWanted();
    if (wanted == textArea)
        return;
    if (wanted) {
        // The screen's y runs up and the window's down, so the top left corner pairs the least x
        // with the greatest y.
        const Vec2 topLeft = display.ToWindow({wanted->min.x, wanted->max.y});
        const Vec2 size = display.ToWindow({wanted->max.x, wanted->min.y}) - topLeft;
        const SDL_Rect area{int(topLeft.x), int(topLeft.y), int(size.x), int(size.y)};
        SDL_SetTextInputRect(&area);
        // When the area only moves, input is already on and just the rectangle changes.
        if (!textArea)
            SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    textArea = wanted;
}
