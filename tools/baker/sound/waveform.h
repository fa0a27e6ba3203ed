// Stereo sound in memory, and the finishing of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Waveform {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;
    /// -6 dB: music and an effect together still fit.
    static constexpr float Ceiling = 0.5f;

    /// Adds raw 32-bit float samples, from the start.
    void Mix(std::string_view raw);

    /// Cuts at `seconds` and adds what rings on beyond that to the start, as it would be heard on a repeat.
    void FoldIntoLoop(double seconds);
    /// Drops the inaudible end.
    void TrimEnd();
    /// Brings the loudest tenth of a second to `level` dB, or as near as `Ceiling` allows. Throws for silence.
    void SetLevel(double level);

    /// A 16-bit WAV file.
    std::string ToWav() const;

private:
    double LoudestRms() const;

    /// Left and right in turn.
    std::vector<float> samples;
};
