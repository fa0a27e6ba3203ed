/*
 * Sums layers of raw samples and finishes them into a WAV file. Folding can raise the peak, so it
 * belongs before SetLevel, while TrimEnd judges silence at the final level and belongs after.
 * SetLevel must precede ToWav, as its ceiling keeps the samples within 16 bits.
 */
#include "baker/sound/waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

/// -66 dB.
constexpr float Inaudible = 0.0005f;

// Lowest byte first: 44100 in four bytes is 44 ac 00 00.
void Append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i));
}

} // namespace

void Waveform::Mix(std::string_view raw) {
    const std::size_t count = raw.size() / sizeof(float);
    samples.resize(std::max(samples.size(), count));
    for (std::size_t i = 0; i < count; ++i) {
        float sample = 0;
        std::memcpy(&sample, &raw[i * sizeof sample], sizeof sample);
        samples[i] += sample;
    }
}

void Waveform::FoldIntoLoop(double seconds) {
    const std::size_t length = std::size_t(std::llround(seconds * Rate)) * Channels;
    // A tail longer than the loop wraps more than once: with length 4, sample 9 lands on 1.
    for (std::size_t i = length; length > 0 && i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void Waveform::TrimEnd() {
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < Inaudible)
        --end;
    samples.resize((end + Channels - 1) / Channels * Channels);
}

void Waveform::SetLevel(double level) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak < Inaudible)
        throw std::runtime_error("the sound is silent");

    // Level -18 means 0.126, so an RMS of 0.25 asks for a gain of 0.5; a peak of 1.25 allows 0.4,
    // and the lower wins.
    const float gain = std::min(float(std::pow(10, level / 20) / LoudestRms()), Ceiling / peak);
    for (float& sample : samples)
        sample *= gain;
}

double Waveform::LoudestRms() const {
    constexpr std::size_t Window = std::size_t(Rate / 10) * Channels;
    const auto energy = [&](std::size_t i) { return double(samples[i]) * samples[i]; };
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A sliding sum: the new sample enters and the one a window back leaves.
        sum += energy(i) - (i >= Window ? energy(i - Window) : 0);
        most = std::max(most, sum);
    }
    return std::sqrt(most / Window);
}

std::string Waveform::ToWav() const {
    constexpr int SampleSize = 2, HeaderRest = 36, FormatSize = 16, Pcm = 1;
    const auto dataSize = std::uint32_t(samples.size() * SampleSize);

    std::string wav = "RIFF";
    Append(wav, HeaderRest + dataSize, 4);
    wav += "WAVEfmt ";
    Append(wav, FormatSize, 4);
    Append(wav, Pcm, 2);
    Append(wav, Channels, 2);
    Append(wav, Rate, 4);
    Append(wav, Rate * Channels * SampleSize, 4);
    Append(wav, Channels * SampleSize, 2);
    Append(wav, 8 * SampleSize, 2);
    wav += "data";
    Append(wav, dataSize, 4);
    // A negative sample wraps to unsigned, and its low two bytes are the 16-bit value: -1 becomes
    // ff ff.
    for (const float sample : samples)
        Append(wav, std::uint32_t(std::lround(sample * INT16_MAX)), SampleSize);
    return wav;
}
