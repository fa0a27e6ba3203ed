/*
 * Checks the sound controller in a started game by asking it for music and effects, then reading
 * what Audio recorded as played and the volumes of the controller's sources. Each test calls Start
 * before Sound(), which dereferences the controller's Instance without a check. Run and Step move
 * time on, because thinning, reuse of sources and the return of the volume depend on it. The last
 * two tests measure the baked clips themselves, reading their samples through SamplesOf.
 */
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "framework/events/game_event.h"
#include "platform/platform_test.h"
#include "platform/sound/sound_controller.h"

#include <cstring>

namespace {

using SoundTest = PlatformTest;

SoundController& Sound() {
    return *SoundController::Instance;
}

TEST_F(SoundTest, MusicAskedForWhileItIsOffStartsWhenItIsSwitchedOn) {
    UseDataFolder();
    Start();
    Sound().OnMusic = false;
    Restart();
    Start();

    SoundController::PlayBackgroundSound(Sound().GamePlay, true);
    EXPECT_TRUE(Audio::Played().empty());
    Sound().OnMusic = true;
    GameEvent::OnMusicStateChanged.Raise();
    ASSERT_EQ(Audio::Played().size(), 1u);
    EXPECT_EQ(Audio::Played().back().Clip, "Music/Battle");

    const auto& music = Sound().Object().FindChild("BackgroundSoundSource")->Get<AudioSource>();
    runtime->SetPaused(true);
    EXPECT_EQ(music.Volume(), 0);
    runtime->SetPaused(false);
    EXPECT_EQ(music.Volume(), 1);
}

TEST_F(SoundTest, ExplosionsAreThinnedOutAndFinishedSourcesAreReused) {
    Start();
    // The three requests come after waits of 1, 0.2 and 0.15 seconds, and one of them must be
    // dropped, which leaves two sounds played.
    for (const float gap : {1.0f, 0.2f, 0.15f}) {
        Run(gap);
        SoundController::PlayEnemyExpSound(Sound().EnemyExp.at(0));
    }
    EXPECT_EQ(Audio::Played().size(), 2u);

    // The three clicks of a round come with no time between them, so they can't share a source.
    // The five seconds before the second round let the first clicks finish; without reuse, that
    // round would push the count of sources past four.
    for (int round = 0; round < 2; ++round) {
        Run(5);
        for (int click = 0; click < 3; ++click)
            Sound().RunClickSound();
    }
    EXPECT_EQ(Sound().Object().FindAllInChildren<AudioSource>().size(), 4u);

    Sound().OnSound = false;
    Sound().RunClickSound();
    // Two explosions and two rounds of three clicks make 8, so the click asked for with the sound
    // off has added nothing.
    EXPECT_EQ(Audio::Played().size(), 8u);
}

TEST_F(SoundTest, MusicPlaysOnThroughAChangeOfSceneAndAPauseButEffectsDoNot) {
    Start();
    SoundController::PlayBackgroundSound(Sound().Menu, true);
    SoundController::PlaySoundEffect(Sound().OpenBox);
    Scene::Register("Home", [](SceneObject&) {});
    Scene::Load("Home");
    Step(2);
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_TRUE(Sound().Object().FindChild("BackgroundSoundSource")->Get<AudioSource>().IsPlaying());
    // The two are the music and the effect from the start of the test: neither the new scene nor
    // the end of the pause has begun the music again.
    EXPECT_EQ(Audio::Played().size(), 2u);

    const auto& effect = Sound().Object().Get<AudioSource>();
    // The pause has silenced the effects' source, and ending the pause doesn't bring it back. Only
    // the next effect raises the volume to 1 again.
    EXPECT_EQ(effect.Volume(), 0);
    Run(3);
    SoundController::PlaySoundEffect(Sound().OpenBox);
    EXPECT_EQ(effect.Volume(), 1);
}

/// The left channel of a baked clip, from -1 to 1.
std::vector<float> SamplesOf(const AudioClip& clip) {
    constexpr std::size_t HeaderSize = 44;
    const std::string wav = ReadFile(clip.File).value();
    std::vector<float> samples;
    // A step of 4 bytes passes over one 16-bit sample for each of the two channels, and only the
    // first two bytes are copied.
    for (std::size_t at = HeaderSize; at < wav.size(); at += 4) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &wav[at], 2);
        samples.push_back(float(sample) / INT16_MAX);
    }
    return samples;
}

TEST_F(SoundTest, EveryEffectIsShortLoudEnoughAndFreeOfClicks) {
    Start();
    std::vector<SoundInfor> effects = Sound().EnemyExp;
    effects.insert(effects.end(), {Sound().Click, Sound().EatItem, Sound().ScreenShot, Sound().OpenBox});
    for (const SoundInfor& effect : effects) {
        ASSERT_TRUE(effect.Clip);
        SCOPED_TRACE(effect.Clip->Name);
        const std::vector<float> samples = SamplesOf(*effect.Clip);
        float peak = 0, sum = 0;
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            sum += sample;
        }
        EXPECT_LT(effect.Clip->Length, 2);
        EXPECT_GT(peak, 0.25f);
        // The mean must be near zero, or the whole wave would sit off centre and jump when it
        // starts and stops. The first and last samples are held to the same limit for that reason.
        EXPECT_NEAR(sum / float(samples.size()), 0, 0.005f);
        EXPECT_NEAR(samples.front(), 0, 0.005f);
        EXPECT_NEAR(samples.back(), 0, 0.005f);
    }
}

TEST_F(SoundTest, TheMusicIsLongAndItsSeamIsNoSharperThanWhatLeadsUpToIt) {
    Start();
    for (const SoundInfor& music : {Sound().Menu, Sound().GamePlay}) {
        SCOPED_TRACE(music.Clip->Name);
        const std::vector<float> samples = SamplesOf(*music.Clip);
        float sharpest = 0;
        // Takes the largest jump between neighbours over the last 500 samples. The first pass
        // reads the sample before those, so the clip needs at least 501.
        for (std::size_t i = samples.size() - 500; i < samples.size(); ++i)
            sharpest = std::max(sharpest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_GT(music.Clip->Length, 60);
        // When the clip loops, its last sample is followed by its first, so that jump must be
        // smaller than the sharpest one just heard.
        EXPECT_LT(std::abs(samples.front() - samples.back()), sharpest);
    }
}

} // namespace
