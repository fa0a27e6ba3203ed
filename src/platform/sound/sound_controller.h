// Plays the music and the effects, and keeps the player's two switches for them. It lasts across scenes, so that the
// music goes on.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/archive.h"

struct SoundInfor {
    AudioClipRef Clip;
    float Volume = 1;

    void Fields(Archive& archive);
};

/// From assets/data/Sounds.json.
struct SoundRecords {
    SoundInfor Menu, GamePlay, Click;
    /// By an enemy's die effect.
    std::vector<SoundInfor> EnemyExp;
    SoundInfor EatItem, ScreenShot, OpenBox;

    void Fields(Archive& archive);
};

class SoundController : public Component, public SoundRecords {
public:
    static inline Handle<SoundController> Instance;

    /// Whoever flips `OnMusic` raises `GameEvent::OnMusicStateChanged`. Both are saved on a pause and on quitting.
    bool OnSound = true, OnMusic = true;

    void LoadSetting();
    void SaveSetting() const;
    /// Without saving.
    void TurnOffAll() { OnSound = OnMusic = false; }

    // Music. What is asked for while it is off starts when it is switched on.

    /// Without a record it only applies the switch.
    static void PlayBackgroundSound(const std::optional<SoundInfor>& infor, bool loop);
    static void PlayBackgroundSound(AudioClipRef clip, float volume, bool loop);
    /// It plays on, unheard.
    static void StopBackgroundSound() { Instance->BackgroundSoundSource->SetVolume(0); }
    void PlayBg(AudioClipRef clip, float volume, bool loop);
    void ChangeMusic();

    // Effects

    static void PlaySoundEffect(const SoundInfor& infor) { PlaySoundEffect(infor.Clip, infor.Volume); }
    static void PlaySoundEffect(const AudioClipRef& clip, float volume) { Instance->PlaySound(clip, volume); }
    /// At most one in 0.3 s of game time; the others are dropped.
    static void PlayEnemyExpSound(const SoundInfor& infor);
    static void StopSoundEffect();
    static void MuteAllSound();
    static void StopAll();
    void PlaySound(const AudioClipRef& clip, float volume);
    void RunClickSound() { PlaySound(Click.Clip, Click.Volume); }
    /// The click, a step later.
    void RunSound() { After(NextFrame(), &SoundController::RunClickSound); }

private:
    void Wake() override;
    void OnDestroy() override { SaveSetting(); }
    void OnApplicationPause(bool paused) override;

    Handle<AudioSource> BackgroundSoundSource;
    /// One that is not playing is free.
    std::vector<Handle<AudioSource>> effectSources;
    AudioClipRef CurrentBgClip;
    float _lastTimeRunEnemyExpSound = 0;
};
