/*
 * Passes the game-wide volume, mute and suspension to the mixer's master controls, and keeps a
 * short log of the sounds that were started. Each setter changes the master first and then applies
 * it, which is what reaches sounds already playing.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/per_run.h"

#include <algorithm>

namespace {

constexpr std::size_t SoundsRemembered = 256;

PerRun<std::deque<PlayedSound>> played;

} // namespace

void Audio::OpenDevice() {
    Mixer::Open();
}

float Audio::Volume() {
    return Mixer::Master().volume;
}

void Audio::SetVolume(float volume) {
    Mixer::Master().volume = std::clamp(volume, 0.0f, 1.0f);
    Mixer::ApplyMaster();
}

bool Audio::Muted() {
    return Mixer::Master().muted;
}

void Audio::SetMuted(bool muted) {
    Mixer::Master().muted = muted;
    Mixer::ApplyMaster();
}

void Audio::SetSuspended(bool suspended) {
    Mixer::Master().paused = suspended;
    Mixer::ApplyMaster();
}

const std::deque<PlayedSound>& Audio::Played() {
    return *played;
}

void Audio::Record(PlayedSound sound) {
    // Drops the oldest at the limit, so the log never outgrows it.
    if (played->size() == SoundsRemembered)
        played->pop_front();
    played->push_back(std::move(sound));
}
