/*
 * Checks loading, playing and mixing of sounds with clips that are written as WAV files into a
 * temporary folder. The tests on AudioTest count steps of a sixtieth of a second and read back
 * what Audio::Played() has noted, so they need no real device. Those on MixingTest send SDL's
 * output through its disk driver into a file and read the samples from there. Clips of one
 * constant level make a mix easy to predict: its newest sample is the sum of the levels that sound
 * at that moment.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

#include <cstring>
#include <filesystem>
#include <thread>

namespace {

constexpr int Rate = 44100;
using Samples = std::vector<std::int16_t>;

// Takes the first bytes as they lie in memory, which on a little-endian machine are the low ones,
// in the order that WAV wants. The count must not exceed 4. A negative sample keeps its low 16
// bits, so -1 becomes FF FF.
std::string Bytes(std::uint32_t value, int count) {
    return {reinterpret_cast<const char*>(&value), std::size_t(count)};
}

/// The same samples on both channels, behind a chunk that a reader has to skip.
std::string Wav(const Samples& samples) {
    // The format chunk has 16 bytes: PCM, two channels, the rate, the bytes per second, 4 bytes
    // per frame and 16 bits per sample. The data size counts 4 bytes for a sample because it is
    // written twice.
    std::string body = "WAVEfmt " + Bytes(16, 4) + Bytes(1, 2) + Bytes(2, 2) + Bytes(Rate, 4) + Bytes(Rate * 4, 4) +
                       Bytes(4, 2) + Bytes(16, 2) + "note" + Bytes(4, 4) + "skip" + "data" +
                       Bytes(samples.size() * 4, 4);
    for (const std::int16_t sample : samples)
        body += Bytes(sample, 2) + Bytes(sample, 2);
    // The size covers the word WAVE and what follows it, but not the 8 bytes in front.
    return "RIFF" + Bytes(body.size(), 4) + body;
}

class AudioTest : public EngineTest {
protected:
    AudioClipRef Clip(const std::string& name, const Samples& samples) {
        const std::string file = folder.Path() + "/" + name + ".wav";
        WriteFile(file, Wav(samples));
        return std::make_shared<const AudioClip>(AudioClip::Read(name, file));
    }

    AudioClipRef Steady(const std::string& name, float seconds, std::int16_t level = 1000) {
        return Clip(name, Samples(std::size_t(seconds * Rate), level));
    }

    static AudioSource& Source(AudioClipRef clip, bool loop = false) {
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        source.Clip = std::move(clip);
        source.Loop = loop;
        return source;
    }

    // The limit ends the loop for a source that repeats, so a result of 1000 means that it was
    // still playing.
    int StepsUntilOver(const AudioSource& source) {
        int steps = 0;
        for (; source.IsPlaying() && steps < 1000; ++steps)
            Step();
        return steps;
    }

    static void OpenDevice(const char* driver) {
        // SDL chooses its driver by this variable while the device opens. It is removed afterwards
        // so that a later opening is not bound to the same driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::OpenDevice();
        unsetenv("SDL_AUDIODRIVER");
    }

    TempFolder folder;
};

TEST_F(AudioTest, AClipKnowsItsLengthAndADamagedOneIsNamed) {
    EXPECT_FLOAT_EQ(Steady("Beep", 0.25f)->Length, 0.25f);
    EXPECT_EQ(Assets::Find<AudioClip>("No/Such"), nullptr);

    // In turn: an empty file, one that is no WAV, one cut off inside the format chunk, one that
    // lacks the last byte of its data, and a well-formed one without samples.
    const std::string whole = Wav(Samples(100)), file = folder.Path() + "/bad.wav";
    for (const std::string& bad : {std::string(), std::string("not a sound at all"), whole.substr(0, 30),
                                   whole.substr(0, whole.size() - 1), Wav({})}) {
        WriteFile(file, bad);
        EXPECT_THAT([&] { AudioClip::Read("Bad", file); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(file)));
    }
}

TEST_F(AudioTest, PlayingIsCountedInRealStepsWhateverTheDevice) {
    for (const char* driver : {"none-such", "dummy"}) {
        Restart();
        OpenDevice(driver);
        Time::SetScale(0);
        AudioSource& source = Source(Steady("Beep", 0.5f));
        source.Play();
        Step(10);
        source.Pause();
        EXPECT_FALSE(source.IsPlaying());
        Step(100);
        source.Resume();
        // Half a second is 30 steps. Ten passed before the pause, the 100 during it don't count,
        // and the time scale of 0 changes nothing.
        EXPECT_EQ(StepsUntilOver(source), 20) << driver;
    }
    EXPECT_EQ(TimesLogged("No sound device"), 1);
}

TEST_F(AudioTest, PlayReplacesItselfButNotOneShotsAndDisablingStopsAll) {
    AudioSource& source = Source(Steady("Hum", 0.25f), true);
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_EQ(StepsUntilOver(source), 1000);
    source.PlayOneShot(Steady("Bang", 1), 0.5f);
    source.Loop = false;
    source.Play();
    // The new Hum alone would be over after 15 steps. The Bang, begun in the same step, lasts a
    // second and so keeps the source playing for 60.
    EXPECT_EQ(StepsUntilOver(source), 60);

    source.Play();
    source.Object().SetActive(false);
    // On an inactive object this starts nothing and leaves no record: the list below has three
    // Hums, not four.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    using testing::FieldsAre;
    // Clip, volume, loop and the step of the start. Bang has the source's 0.5 times its own 0.5,
    // and the last Hum began at 1000 + 60.
    EXPECT_THAT(Audio::Played(),
                testing::ElementsAre(FieldsAre("Hum", 0.5f, true, 0), FieldsAre("Bang", 0.25f, false, 1000),
                                     FieldsAre("Hum", 0.5f, false, 1000), FieldsAre("Hum", 0.5f, false, 1060)));
}

/// Mixes for real, into a file.
class MixingTest : public AudioTest {
protected:
    // The variables must be set before the device opens. With a delay of 1 ms per buffer the mixer
    // runs faster than real time.
    MixingTest() {
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        OpenDevice("disk");
    }

    /// The left channel of all that was mixed, once that is `frames` longer than now.
    Samples Listen(std::size_t frames) const {
        // A frame takes 4 bytes, two channels of 16 bits. After 30,000 sleeps the wait gives up
        // and goes on with what the file holds.
        const auto wanted = std::filesystem::file_size(output) + frames * 4;
        for (int waited = 0; std::filesystem::file_size(output) < wanted && waited < 30'000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::string bytes = *ReadFile(output);
        Samples left(bytes.size() / 4);
        for (std::size_t i = 0; i < left.size(); ++i)
            std::memcpy(&left[i], &bytes[i * 4], 2);
        return left;
    }

    /// Listens past what the device had buffered.
    int Heard() const { return Listen(8192).back(); }

    // Initialised before the constructor's body needs it, and after the base class has made the
    // folder.
    std::string output = folder.Path() + "/output.raw";
};

TEST_F(MixingTest, SourcesAddUpUnderTheirOwnAndTheGlobalControls) {
    AudioSource& music = Source(Steady("Music", 6, 4000), true);
    AudioSource& effect = Source(Steady("Effect", 0.1f, 800), true);
    music.Play();
    effect.Play();
    // 4000 + 800. With the music at half it is 2000 + 800, and the global half turns that into
    // 1400.
    EXPECT_EQ(Heard(), 4800);
    music.SetVolume(0.5f);
    EXPECT_EQ(Heard(), 2800);
    Audio::SetVolume(0.5f);
    EXPECT_EQ(Heard(), 1400);
    effect.SetMuted(true);
    EXPECT_EQ(Heard(), 1000);
    effect.SetMuted(false);

    Audio::SetMuted(true);
    effect.Play();
    EXPECT_EQ(Heard(), 0);
    Audio::SetMuted(false);
    EXPECT_EQ(Heard(), 1400);

    music.Pause();
    runtime->SetPaused(true);
    effect.Play();
    EXPECT_EQ(Heard(), 0);
    runtime->SetPaused(false);
    EXPECT_EQ(Heard(), 400) << "The music's own pause outlasts the application's";
    music.Resume();
    effect.Object().DestroyImmediate();
    EXPECT_EQ(Heard(), 1000);
    music.Stop();
    EXPECT_EQ(Heard(), 0);
}

TEST_F(MixingTest, AnyNumberOfEffectsPlayAndAFinishedSourceCannotStopAnother) {
    AudioSource& finished = Source(Steady("Short", 0.01f));
    finished.Play();
    ASSERT_EQ(Heard(), 0);

    const AudioClipRef hum = Steady("Hum", 0.1f, 100);
    for (int i = 0; i < 40; ++i)
        Source(hum, true).Play();
    // This sound ended after 441 samples. Stopping its source now must not silence one of the 40
    // hums, which add up to 40 * 100.
    finished.Stop();
    EXPECT_EQ(Heard(), 4000);
}

TEST_F(MixingTest, StreamedMusicLoopsWithoutLosingOrAddingASample) {
    Samples ramp(5 * Rate + 123);
    // Counts from 1 to 30,000 and begins again. It has no 0, so a gap of silence shows as clearly
    // as a lost or doubled sample.
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = std::int16_t(1 + i % 30'000);
    AudioSource& music = Source(Clip("Music", ramp), true);
    ASSERT_TRUE(music.Clip->Streamed());
    music.Play();

    Samples heard = Listen(2 * ramp.size() + 20'000);
    // Drops the silence from before the start, as the first 1 is the first sample of the music.
    heard.erase(heard.begin(), std::ranges::find(heard, 1));
    ASSERT_GT(heard.size(), 2 * ramp.size());
    // At the seam, sample 220,622 is 10,623 and the one after it has to be 1 again.
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], ramp[i % ramp.size()]) << "at sample " << i;
}

} // namespace
