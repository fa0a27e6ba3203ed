// The game's sound as a whole. Until `OpenDevice` is called nothing is heard, and everything else works the same.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

struct PlayedSound {
    std::string Clip;
    /// The source's own volume at the start; 0 when it was muted.
    float Volume = 1;
    bool Loop = false;
    std::int64_t Frame = 0;
};

class Audio {
public:
    /// Makes what is played from now on audible, until the run ends. Without a sound device it only warns.
    static void OpenDevice();

    /// Over all sources, also those that start later. Their own settings are left alone.
    static float Volume();
    static void SetVolume(float volume);
    static bool Muted();
    static void SetMuted(bool muted);

    /// The latest sounds that were started, oldest first. For tests and tools.
    static const std::deque<PlayedSound>& Played();

private:
    friend class AudioSource;
    friend class Runtime;

    static void Record(PlayedSound sound);
    /// Holds every sound where it is.
    static void SetSuspended(bool suspended);
};
