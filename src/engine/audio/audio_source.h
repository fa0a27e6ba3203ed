// Plays a clip. Its progress is counted in steps of real time, so it reads the same with and without a sound device,
// and at any time scale. Disabling the source stops it, and a disabled one does not play.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

class AudioSource : public Component {
public:
    /// Both are read by the next `Play`.
    AudioClipRef Clip;
    bool Loop = false;

    /// From 0 to 1.
    float Volume() const { return controls.volume; }
    void SetVolume(float volume);
    bool Muted() const { return controls.muted; }
    void SetMuted(bool muted);

    /// Plays `Clip` from its start, in place of what the last `Play` began.
    void Play();
    /// Plays a clip once, on top of whatever is playing, at a share of the source's volume.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);

    // These act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();
    /// False while paused.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Sound {
        Mixer::Voice voice = Mixer::Voice::None;
        std::int64_t endFrame = 0;
        float volumeScale = 1;
        bool oneShot = false;
        bool loop = false;

        bool Over(std::int64_t frame) const { return !loop && frame >= endFrame; }
    };

    void Begin(const AudioClipRef& clip, Sound sound);
    Mixer::Controls ControlsOf(const Sound& sound) const;
    void ApplyControls() const;

    Mixer::Controls controls;
    std::vector<Sound> sounds;
    std::int64_t pausedFrame = 0;
};
