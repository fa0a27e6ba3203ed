// The frame clock. Logic runs in fixed steps, so all time here is counted in steps and never read from the machine.
#pragma once

#include <cstdint>

class Time {
public:
    static constexpr int StepsPerSecond = 60;
    /// The length of every step in real time.
    static constexpr float RealDelta = 1.0f / StepsPerSecond;

    /// The length of this step in game time: 0 while the game is held.
    static float Delta() { return state.delta; }
    /// Game seconds since the start.
    static float Now() { return float(state.now); }
    /// Real seconds since the start, not counting those in which the application was paused.
    static float RealNow() { return float(double(state.frame) / StepsPerSecond); }
    static std::int64_t Frame() { return state.frame; }

    static float Scale() { return state.scale; }
    /// Takes effect with the next step. 0 holds the game.
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }
    /// Holds the game from outside, whatever scale it sets for itself meanwhile.
    static void SetHeld(bool held) { state.held = held; }

private:
    friend class Runtime;

    struct State {
        std::int64_t frame = 0;
        double now = 0;
        float delta = 0;
        float scale = 1;
        bool held = false;
    };

    static void Advance();
    static void Reset() { state = {}; }

    static State state;
};
