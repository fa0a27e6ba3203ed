/*
 * Plays sounds through SDL_mixer: long clips on its single music stream, short ones decoded whole
 * and each on a channel of its own. A started sound is known by its voice, which later calls use
 * to find the slot it occupies. Every slot combines the sound's own controls with the master's.
 * Until Open succeeds there is no device, and the calls do nothing but remember which effects to
 * decode.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>
#include <vector>

namespace {

// Not reset with the run, unlike the state below.
std::int64_t decodes = 0;

/// The rate of the baked sounds, so that loops are not resampled across their seam.
constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

PerRun<Mixer::Controls> master;

/// What occupies a channel or the stream.
struct Slot {
    Mixer::Voice voice = Mixer::Voice::None;
    Mixer::Controls controls;

    bool Paused() const { return controls.paused || master->paused; }
    // Both volumes multiply onto SDL's scale, which ends at 128: 0.5 under a master of 0.5 gives
    // 32. Muting leaves the stored volumes as they were.
    int Volume() const {
        return controls.muted || master->muted ? 0
                                               : int(std::lround(controls.volume * master->volume * MIX_MAX_VOLUME));
    }
};

class Device {
public:
    /// Takes over the mixer that was just opened.
    Device() { Mix_AllocateChannels(0); }
    Device(const Device&) = delete;
    // Music and chunks have to be freed while the mixer is still open, so they can't be left to
    // the members' own destructors, which run after this body.
    ~Device() {
        music.reset();
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mixer::Voice Start(const AudioClip& clip, bool loop, const Mixer::Controls& controls) {
        // Numbers are never reused by a device, so an old voice can't reach the sound that took
        // over its slot.
        const Slot slot{Mixer::Voice(++lastVoice), controls};
        const int repeats = loop ? -1 : 0;
        if (!(clip.Streamed() ? StartStream(clip, repeats, slot) : StartChannel(clip, repeats, slot)))
            Log::Error("The sound {} can't be played: {}", clip.File, Mix_GetError());
        // The voice is returned even when the sound failed, and its slot is already filled in, so
        // later calls with it work as usual.
        return slot.voice;
    }

    void Set(Mixer::Voice voice, const Mixer::Controls& controls) {
        if (stream.voice == voice) {
            stream.controls = controls;
            ApplyToStream();
        } else if (const int channel = ChannelOf(voice); channel >= 0) {
            channels[channel].controls = controls;
            ApplyToChannel(channel);
        }
    }

    // Freeing the music also halts it. The slot keeps its voice until another sound takes it.
    void Stop(Mixer::Voice voice) {
        if (stream.voice == voice)
            music.reset();
        else if (const int channel = ChannelOf(voice); channel >= 0)
            Mix_HaltChannel(channel);
    }

    void ApplyToAll() {
        ApplyToStream();
        for (int channel = 0; channel < std::ssize(channels); ++channel)
            ApplyToChannel(channel);
    }

    /// Decoded on first use, unless it was warmed.
    Chunk& Decoded(const std::string& file) {
        // A file that fails to decode leaves an empty entry, so the next use tries again, and that
        // counts as another decode.
        Chunk& chunk = chunks[file];
        if (!chunk) {
            chunk.reset(Mix_LoadWAV(file.c_str()));
            ++decodes;
        }
        return chunk;
    }

private:
    bool StartStream(const AudioClip& clip, int repeats, const Slot& slot) {
        // There is one stream, so this ends whatever it was playing.
        music.reset(Mix_LoadMUS(clip.File.c_str()));
        // Set before anything can fail, so that the new voice owns the stream either way.
        stream = slot;
        // Silent at first when paused, for the same reason as in StartChannel.
        Mix_VolumeMusic(slot.Paused() ? 0 : slot.Volume());
        if (!music || Mix_PlayMusic(music.get(), repeats) < 0)
            return false;
        ApplyToStream();
        return true;
    }

    bool StartChannel(const AudioClip& clip, int repeats, const Slot& slot) {
        const Chunk& chunk = Decoded(clip.File);
        const int channel = FreeChannel();
        channels[channel] = slot;
        // Starting unpauses, and the device's thread may mix before the pause is back.
        Mix_Volume(channel, slot.Paused() ? 0 : slot.Volume());
        if (!chunk || Mix_PlayChannel(channel, chunk.get(), repeats) < 0)
            return false;
        ApplyToChannel(channel);
        return true;
    }

    int FreeChannel() {
        const int count = int(channels.size());
        // A paused channel still counts as playing, so its sound isn't overwritten.
        for (int channel = 0; channel < count; ++channel)
            if (!Mix_Playing(channel))
                return channel;
        // `channels` has to match SDL's channels index for index, so both grow together. With
        // three busy, a fourth is made and 3 is returned.
        channels.resize(Mix_AllocateChannels(count + 1));
        return count;
    }

    int ChannelOf(Mixer::Voice voice) const {
        const auto found = std::ranges::find(channels, voice, &Slot::voice);
        return found == channels.end() ? -1 : int(found - channels.begin());
    }

    // Pausing comes before the volume is set and resuming after it, so a sound isn't heard at the
    // wrong level on either side of a pause.
    void ApplyToStream() const {
        if (stream.Paused())
            Mix_PauseMusic();
        Mix_VolumeMusic(stream.Volume());
        if (!stream.Paused())
            Mix_ResumeMusic();
    }

    void ApplyToChannel(int channel) const {
        const Slot& slot = channels[channel];
        if (slot.Paused())
            Mix_Pause(channel);
        Mix_Volume(channel, slot.Volume());
        if (!slot.Paused())
            Mix_Resume(channel);
    }

    // Kept by file until the device closes, so each effect that decodes does so once.
    std::map<std::string, Chunk> chunks;
    std::vector<Slot> channels;
    Music music;
    Slot stream;
    std::uint64_t lastVoice = 0;
};

PerRun<std::optional<Device>> device;
/// Effects that were loaded before the device was open.
PerRun<std::vector<std::string>> toWarm;

void WarnOfSilence() {
    Log::Warning("No sound device, so the game runs silent: {}", SDL_GetError());
}

} // namespace

void Mixer::Open() {
    if (*device)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        WarnOfSilence();
    } else if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) < 0) {
        WarnOfSilence();
        // With no Device made, no destructor will undo the initialisation.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        device->emplace();
        // Clips loaded before now are decoded here, so their first play doesn't have to wait for
        // it.
        for (const std::string& file : std::exchange(*toWarm, {}))
            (*device)->Decoded(file);
    }
}

// Streamed clips are skipped, as they are read from their file while they play.
void Mixer::Warm(const AudioClip& clip) {
    if (clip.Streamed())
        return;
    if (*device)
        (*device)->Decoded(clip.File);
    else
        toWarm->push_back(clip.File);
}

// Without a device the voice is None, which Set and Stop ignore, so callers needn't know whether
// there is sound.
Mixer::Voice Mixer::Start(const AudioClip& clip, bool loop, const Controls& controls) {
    return *device ? (*device)->Start(clip, loop, controls) : Voice::None;
}

void Mixer::Set(Voice voice, const Controls& controls) {
    if (*device && voice != Voice::None)
        (*device)->Set(voice, controls);
}

void Mixer::Stop(Voice voice) {
    if (*device && voice != Voice::None)
        (*device)->Stop(voice);
}

std::int64_t Mixer::EffectsDecoded() {
    return decodes;
}

// Changes made through this reference reach sounds that are already playing only with ApplyMaster.
Mixer::Controls& Mixer::Master() {
    return *master;
}

void Mixer::ApplyMaster() {
    if (*device)
        (*device)->ApplyToAll();
}
