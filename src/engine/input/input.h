// Touches, keys and typed text. The window, a test or a tool puts events into the `InputFeed`; they take effect at the
// start of the next step, and the game reads the result from `Input`.
//
// Positions are screen pixels: from the bottom-left corner of the game's picture, y up.
#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// A key's name is its character in lower case ("s", "="), that in brackets on the keypad ("[+]"), or one of these.
namespace Key {

inline constexpr std::string_view Back = "escape", Enter = "return", Backspace = "backspace", Delete = "delete",
                                  Left = "left", Right = "right", Home = "home", End = "end";

} // namespace Key

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse while its button is down. It begins in one step and ends in a later one.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    /// Since the step before.
    Vec2 Delta;

    bool Held() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Cancelled; }
};

/// For a text field: either a key that went down or repeated, or text that was committed.
struct Keystroke {
    std::string Key, Text;
};

namespace Input {

/// Oldest first, including those that ended in this step.
std::span<const Touch> Touches();

// The primary pointer: the touch that began while there was no other. Later fingers never take its place.
bool PointerDown();
bool PointerHeld();
/// Also when it was cancelled.
bool PointerUp();
/// Where it is, or was last.
Vec2 PointerPosition();

/// In the one step in which the key went down. Not while text is wanted: keys are then only keystrokes.
bool KeyDown(std::string_view key);
bool KeyHeld(std::string_view key);
/// While set, both are false, so that only a modal reader of `Keystrokes` hears the keys.
void CaptureKeys(bool captured);

/// This step's, in order.
std::span<const Keystroke> Keystrokes();
/// What the input method is still composing.
const std::string& Composition();

/// Asks the host for its keyboard and input method, for a field at `area`; or, with none, puts them away.
void WantText(const std::optional<Rect>& area);
const std::optional<Rect>& TextWanted();

} // namespace Input

/// Events are applied in order and none is lost: a press and a release between two steps take a step each.
namespace InputFeed {

/// The mouse is pointer 0. Moving or lifting a pointer that is not down does nothing.
void PointerDown(int id, Vec2 position);
void PointerMove(int id, Vec2 position);
void PointerUp(int id, Vec2 position);

/// For a key that is already down, this is a repeat.
void KeyDown(std::string_view key);
void KeyUp(std::string_view key);

/// UTF-8. Committed text ends the composition.
void Text(std::string text);
void Composition(std::string text);

/// Cancels every pointer and lets go of every key. The runtime does so when the application pauses.
void Cancel();

/// For the runtime, at the start of a step.
void Apply();

} // namespace InputFeed
