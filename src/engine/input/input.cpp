/*
 * Queues pointer, key and text events and turns them into the state that the game reads for one
 * step. The feed's functions only fill the queue; `InputFeed::Apply` then clears what lasts a
 * single step and hands events to `TryApply` until the queue is empty or one is refused. A refused
 * event stays in front and holds back all behind it, which keeps their order. The `Input`
 * functions work on the same `state`, so `Apply` must run before the step's game code.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"

#include <deque>
#include <set>
#include <vector>

namespace {

struct Event {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Composition, Cancel };

    Kind kind = Kind::Cancel;
    int id = 0;
    Vec2 position;
    std::string text;
};

struct State {
    std::deque<Event> queue;
    std::vector<Touch> touches;
    std::optional<int> primaryId;
    Vec2 primaryPosition;
    std::set<std::string, std::less<>> keysDown, keysHeld;
    bool keysCaptured = false;
    std::vector<Keystroke> keystrokes;
    std::string composition;
    std::optional<Rect> textWanted;

    // An empty `id` equals no touch's, so it gives null. The pointer holds only until `touches` is
    // added to or erased from.
    Touch* FindTouch(std::optional<int> id) {
        const auto found = std::ranges::find(touches, id, &Touch::Id);
        return found == touches.end() ? nullptr : &*found;
    }

    void BeginStep() {
        std::erase_if(touches, [](const Touch& touch) { return !touch.Held(); });
        for (Touch& touch : touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.Delta = {};
        }
        // Comes after the erasure, so the primary touch keeps its place through the step in which
        // it ended. If the id stayed set, the same finger would be primary again on coming back
        // while another is held.
        if (!FindTouch(primaryId))
            primaryId.reset();
        keysDown.clear();
        keystrokes.clear();
    }

    /// False when the event would hide something that this step has yet to show, and so must wait for the next.
    bool TryApply(const Event& event) {
        switch (event.kind) {
        case Event::Kind::PointerDown:
            return Press(event);
        case Event::Kind::PointerMove:
        case Event::Kind::PointerUp:
            return MoveOrLift(event);
        case Event::Kind::KeyDown:
            if (keysDown.contains(event.text))
                return false;
            // `insert` tells a fresh press from a repeat, which adds no more than a keystroke.
            // Unless text is wanted, down, up and down of one key in a single batch show the first
            // press now and the second in the next step.
            if (keysHeld.insert(event.text).second && !textWanted)
                keysDown.insert(event.text);
            // While the input method is composing, keys are its own.
            if (composition.empty())
                keystrokes.push_back({.Key = event.text});
            break;
        case Event::Kind::KeyUp:
            keysHeld.erase(event.text);
            break;
        case Event::Kind::Text:
            keystrokes.push_back({.Text = event.text});
            composition.clear();
            break;
        case Event::Kind::Composition:
            composition = event.text;
            break;
        case Event::Kind::Cancel:
            for (Touch& touch : touches)
                touch.Phase = TouchPhase::Cancelled;
            keysHeld.clear();
            composition.clear();
            break;
        }
        return true;
    }

    bool Press(const Event& event) {
        // A second press without a release means that the release was lost.
        if (Touch* stale = FindTouch(event.id)) {
            // A held touch is cancelled here and erased by the next `BeginStep`, after which the
            // waiting press succeeds. One that began in this step is left to show first, which
            // takes a step more.
            if (stale->Held() && stale->Phase != TouchPhase::Began)
                stale->Phase = TouchPhase::Cancelled;
            return false;
        }
        // When nothing is held, touches still listed have ended in this step, and a new primary
        // would hide that from `PointerUp`. While any finger is held the primary isn't chosen
        // anew: if 1 lifts and 2 stays, a third finger doesn't become primary.
        if (std::ranges::none_of(touches, &Touch::Held)) {
            if (!touches.empty())
                return false;
            primaryId = event.id;
        }
        touches.push_back({.Id = event.id, .Position = event.position});
        return true;
    }

    bool MoveOrLift(const Event& event) {
        Touch* touch = FindTouch(event.id);
        if (!touch || !touch->Held())
            return true;
        if (touch->Phase == TouchPhase::Began)
            return false;
        // Moves within a step add up: x from 10 to 15 and then to 12 gives a delta of 5 - 3 = 2.
        touch->Delta += event.position - touch->Position;
        touch->Position = event.position;
        if (event.kind == Event::Kind::PointerUp)
            touch->Phase = TouchPhase::Ended;
        else if (touch->Delta != Vec2{})
            touch->Phase = TouchPhase::Moved;
        return true;
    }
};

PerRun<State> state;

const Touch* Primary() {
    return state->FindTouch(state->primaryId);
}

} // namespace

std::span<const Touch> Input::Touches() {
    return state->touches;
}

bool Input::PointerDown() {
    return Primary() && Primary()->Phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return Primary() && Primary()->Held();
}

bool Input::PointerUp() {
    return Primary() && !Primary()->Held();
}

Vec2 Input::PointerPosition() {
    return state->primaryPosition;
}

bool Input::KeyDown(std::string_view key) {
    // Capturing masks only the answer. Keys are tracked meanwhile, so one that is still held
    // counts again afterwards.
    return !state->keysCaptured && state->keysDown.contains(key);
}

bool Input::KeyHeld(std::string_view key) {
    return !state->keysCaptured && state->keysHeld.contains(key);
}

void Input::CaptureKeys(bool captured) {
    state->keysCaptured = captured;
}

std::span<const Keystroke> Input::Keystrokes() {
    return state->keystrokes;
}

const std::string& Input::Composition() {
    return state->composition;
}

void Input::WantText(const std::optional<Rect>& area) {
    state->textWanted = area;
    // A composition left behind would keep `TryApply` from recording keys as keystrokes.
    if (!area)
        state->composition.clear();
}

const std::optional<Rect>& Input::TextWanted() {
    return state->textWanted;
}

void InputFeed::PointerDown(int id, Vec2 position) {
    state->queue.push_back({Event::Kind::PointerDown, id, position});
}

void InputFeed::PointerMove(int id, Vec2 position) {
    state->queue.push_back({Event::Kind::PointerMove, id, position});
}

void InputFeed::PointerUp(int id, Vec2 position) {
    state->queue.push_back({Event::Kind::PointerUp, id, position});
}

void InputFeed::KeyDown(std::string_view key) {
    state->queue.push_back({.kind = Event::Kind::KeyDown, .text = std::string(key)});
}

void InputFeed::KeyUp(std::string_view key) {
    state->queue.push_back({.kind = Event::Kind::KeyUp, .text = std::string(key)});
}

void InputFeed::Text(std::string text) {
    state->queue.push_back({.kind = Event::Kind::Text, .text = std::move(text)});
}

void InputFeed::Composition(std::string text) {
    state->queue.push_back({.kind = Event::Kind::Composition, .text = std::move(text)});
}

void InputFeed::Cancel() {
    // What was still waiting would otherwise happen on the player's return, long after it was meant.
    state->queue = {Event{Event::Kind::Cancel}};
}

void InputFeed::Apply() {
    state->BeginStep();
    while (!state->queue.empty() && state->TryApply(state->queue.front()))
        state->queue.pop_front();
    // Without a primary touch the last position stays, for `PointerPosition` to return.
    if (const Touch* primary = Primary())
        state->primaryPosition = primary->Position;
}
