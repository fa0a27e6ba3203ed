#include "engine/audio/audio.h"
#include "framework/events/game_event.h"
#include "platform/platform_test.h"
#include "platform/sound/sound_controller.h"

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
    for (const float gap : {1.0f, 0.2f, 0.15f}) {
        Run(gap);
        SoundController::PlayEnemyExpSound(Sound().EnemyExp.at(0));
    }
    EXPECT_EQ(Audio::Played().size(), 2u);

    for (int round = 0; round < 2; ++round) {
        Run(5);
        for (int click = 0; click < 3; ++click)
            Sound().RunClickSound();
    }
    EXPECT_EQ(Sound().Object().FindAllInChildren<AudioSource>().size(), 4u);

    Sound().OnSound = false;
    Sound().RunClickSound();
    EXPECT_EQ(Audio::Played().size(), 8u);
}

} // namespace
