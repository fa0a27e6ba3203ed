/*
 * Plays music through one source and effects through a pool that grows on demand. The static
 * methods work on Instance, so Wake has to run before any of them. Turning music off or pausing
 * only sets the volume to 0, and the last clip asked for is remembered, so that ChangeMusic can
 * start it when the switch comes back on.
 */
#include "platform/sound/sound_controller.h"

#include "data/saved_record.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "framework/events/game_event.h"

namespace {

constexpr const char* MusicKey = "Music";
constexpr const char* SoundKey = "Sound";

} // namespace

void SoundInfor::Fields(Archive& archive) {
    archive("Clip", Clip)("Volume", Volume);
}

void SoundRecords::Fields(Archive& archive) {
    archive("Menu", Menu)("GamePlay", GamePlay)("Click", Click)("EnemyExp", EnemyExp);
    archive("EatItem", EatItem)("ScreenShot", ScreenShot)("OpenBox", OpenBox);
}

void SoundController::Wake() {
    Instance = this;
    // Copies the loaded records into the base part, so that Click and the others can be read as
    // members.
    static_cast<SoundRecords&>(*this) = *Assets::Get<SoundRecords>("Sounds");
    LoadSetting();
    BackgroundSoundSource = Object().AddChild("BackgroundSoundSource").Add<AudioSource>();
    GameEvent::OnMusicStateChanged.Add(this, &SoundController::ChangeMusic);
}

void SoundController::OnApplicationPause(bool paused) {
    // The switches are saved before the sound goes quiet. On return they are read back and set the
    // music's volume; an effect source gets a volume again with its next PlaySound.
    if (paused) {
        SaveSetting();
        StopBackgroundSound();
        MuteAllSound();
    } else {
        LoadSetting();
        PlayBackgroundSound(std::nullopt, true);
    }
}

void SoundController::LoadSetting() {
    // With nothing saved the switch is on; any saved value other than 1 means off.
    OnMusic = Saved::ReadInt(MusicKey, 1) == 1;
    OnSound = Saved::ReadInt(SoundKey, 1) == 1;
}

void SoundController::SaveSetting() const {
    Saved::WriteInt(MusicKey, OnMusic);
    Saved::WriteInt(SoundKey, OnSound);
}

void SoundController::PlayBackgroundSound(const std::optional<SoundInfor>& infor, bool loop) {
    if (infor)
        Instance->PlayBg(infor->Clip, infor->Volume, loop);
    else
        Instance->BackgroundSoundSource->SetVolume(Instance->OnMusic ? 1 : 0);
}

void SoundController::PlayBackgroundSound(AudioClipRef clip, float volume, bool loop) {
    Instance->PlayBg(std::move(clip), volume, loop);
}

void SoundController::PlayBg(AudioClipRef clip, float volume, bool loop) {
    // Remembered before the switch is checked: a clip asked for while music is off is the one that
    // ChangeMusic starts later.
    CurrentBgClip = std::move(clip);
    if (!OnMusic)
        return;
    BackgroundSoundSource->Clip = CurrentBgClip;
    BackgroundSoundSource->Loop = loop;
    BackgroundSoundSource->SetVolume(volume);
    BackgroundSoundSource->Play();
}

void SoundController::ChangeMusic() {
    // Switched on, the remembered clip starts again at full volume, looping. Switched off, or
    // without a clip, only the volume follows the switch.
    if (OnMusic && CurrentBgClip)
        PlayBg(CurrentBgClip, 1, true);
    else
        PlayBackgroundSound(std::nullopt, true);
}

void SoundController::PlaySound(const AudioClipRef& clip, float volume) {
    if (!OnSound || !clip)
        return;
    // The pool grows only while every source is busy: three overlapping effects make three
    // sources, and a fourth after one has ended reuses that one.
    const auto idle = std::ranges::find_if(effectSources, [](const auto& source) { return !source->IsPlaying(); });
    AudioSource& source =
        idle != effectSources.end() ? **idle : *effectSources.emplace_back(Object().Add<AudioSource>());
    source.Clip = clip;
    source.SetVolume(volume);
    source.Play();
}

void SoundController::PlayEnemyExpSound(const SoundInfor& infor) {
    constexpr float Gap = 0.3f;
    // After one at 10.0 s, one at 10.2 s is dropped and one at 10.4 s plays. A dropped one doesn't
    // move the time, so a steady stream can't silence itself, and a record without a clip doesn't
    // use up the gap.
    if (Time::Now() - Instance->_lastTimeRunEnemyExpSound <= Gap || !infor.Clip)
        return;
    Instance->_lastTimeRunEnemyExpSound = Time::Now();
    PlaySoundEffect(infor);
}

void SoundController::StopSoundEffect() {
    for (const Handle<AudioSource>& source : Instance->effectSources)
        source->Stop();
}

void SoundController::MuteAllSound() {
    // Unlike StopSoundEffect this leaves the sources playing, so they aren't free until their
    // clips end.
    for (const Handle<AudioSource>& source : Instance->effectSources)
        source->SetVolume(0);
}

void SoundController::StopAll() {
    StopBackgroundSound();
    StopSoundEffect();
}
