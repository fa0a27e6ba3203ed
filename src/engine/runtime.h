// One run of the game: the engine's state from start to quit, and the order of things within a step. It knows nothing
// of windows or wall-clock time; whoever holds it decides when to step.
#pragma once

#include "engine/core/calendar.h"
#include "engine/core/per_run.h"

#include <cstdint>
#include <string>

struct RuntimeOptions {
    /// Where the save lives. Without one, preferences are kept in memory.
    std::string dataFolder;
    std::uint64_t seed = 0;
    /// The date and time at the start, which then move with the steps. Without one, the calendar is the machine's.
    std::optional<DateTime> date;
};

/// There is one at a time. Destroying it destroys every object and resets every `PerRun`.
class Runtime {
public:
    /// Throws StorageError when the data folder can't be written or another run is using it.
    explicit Runtime(const RuntimeOptions& options = {});
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Advances the game by 1/60 s.
    void Step();

    /// Tells the components, when that changes anything. A paused application is not stepped.
    void SetPaused(bool value);
    static bool Paused() { return paused; }

    /// The player wants to leave. Whoever steps the game decides what becomes of that.
    static void RequestQuit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }

private:
    static inline PerRun<bool> quitRequested, paused;
};
