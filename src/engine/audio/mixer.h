// The sound device, behind `Audio` and `AudioSource`. It is only ever told things, so no game logic can depend on it.
#pragma once

#include <cstdint>

struct AudioClip;

class Mixer {
public:
    /// Names one playing of a clip. Once that is over, or when there is no device, using it does nothing.
    enum class Voice : std::uint64_t { None };

    struct Controls {
        float volume = 1;
        bool muted = false;
        bool paused = false;
    };

    static void Open();
    /// Decodes a short clip now, or once the device opens, so that its first playing reads no file.
    static void Warm(const AudioClip& clip);
    /// How many short clips have been decoded since the program started.
    static std::int64_t EffectsDecoded();

    static Voice Start(const AudioClip& clip, bool loop, const Controls& controls);
    static void Set(Voice voice, const Controls& controls);
    static void Stop(Voice voice);

    /// Combined with each voice's own controls. A change is heard after `ApplyMaster`.
    static Controls& Master();
    static void ApplyMaster();
};
