/*
 * Tracks the sounds one source has started and passes its volume, mute and pause on to their
 * voices in the mixer. Whether a sound is over is judged by frame count alone, never by asking the
 * mixer. Play and PlayOneShot both go through Begin, which also records the sound.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"

void AudioSource::SetVolume(float volume) {
    controls.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyControls();
}

void AudioSource::SetMuted(bool muted) {
    controls.muted = muted;
    ApplyControls();
}

void AudioSource::Play() {
    // At most one sound here is not a one-shot: the one from the last Play. It is stopped even if
    // nothing can be started in its place.
    if (const auto last = std::ranges::find(sounds, false, &Sound::oneShot); last != sounds.end()) {
        Mixer::Stop(last->voice);
        sounds.erase(last);
    }
    Begin(Clip, {.loop = Loop});
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    Begin(clip, {.volumeScale = std::clamp(volumeScale, 0.0f, 1.0f), .oneShot = true});
}

void AudioSource::Stop() {
    for (const Sound& sound : sounds)
        Mixer::Stop(sound.voice);
    sounds.clear();
    controls.paused = false;
}

void AudioSource::Pause() {
    if (std::exchange(controls.paused, true))
        return;
    pausedFrame = Time::Frame();
    ApplyControls();
}

void AudioSource::Resume() {
    if (!std::exchange(controls.paused, false))
        return;
    // Moves the ends by the length of the pause: paused at frame 100 and resumed at 160, an end at
    // 130 becomes 190.
    for (Sound& sound : sounds)
        sound.endFrame += Time::Frame() - pausedFrame;
    ApplyControls();
}

bool AudioSource::IsPlaying() const {
    return !controls.paused &&
           std::ranges::any_of(sounds, [](const Sound& sound) { return !sound.Over(Time::Frame()); });
}

void AudioSource::Begin(const AudioClipRef& clip, Sound sound) {
    if (!clip || !ActiveAndEnabled())
        return;
    // Starting a sound ends a pause. This must come before the clean-up, which would otherwise
    // drop paused sounds whose ends haven't been moved yet.
    Resume();
    std::erase_if(sounds, [](const Sound& old) { return old.Over(Time::Frame()); });

    const Mixer::Controls own = ControlsOf(sound);
    sound.voice = Mixer::Start(*clip, sound.loop, own);
    sound.endFrame = Time::Frame() + std::int64_t(std::ceil(clip->Length * Time::StepsPerSecond));
    sounds.push_back(sound);
    Audio::Record({clip->Name, own.muted ? 0 : own.volume, sound.loop, Time::Frame()});
}

Mixer::Controls AudioSource::ControlsOf(const Sound& sound) const {
    return {controls.volume * sound.volumeScale, controls.muted, controls.paused};
}

void AudioSource::ApplyControls() const {
    for (const Sound& sound : sounds)
        Mixer::Set(sound.voice, ControlsOf(sound));
}
