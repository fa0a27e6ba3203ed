/*
 * Finds the end of a MIDI file by adding up the waits between the events of each track and turning
 * the longest total into seconds. MidiLength takes the ticks in a beat from the header chunk, then
 * hands the remaining chunks to TicksOf, which checks one tempo across all of them.
 */
#include "baker/sound/midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::uint32_t SystemExclusive = 0xf0, Meta = 0xff, SetTempo = 0x51;
constexpr std::uint32_t ProgramChange = 0xc0, ChannelPressure = 0xd0;
constexpr std::uint32_t DefaultBeatMicroseconds = 500'000;

struct Reader {
    std::string_view rest;

    std::string_view Take(std::size_t count) {
        if (count > rest.size())
            throw std::runtime_error("the MIDI file is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // The first byte weighs most: 01 e0 gives 480. Without the cast, a signed e0 would fill the
    // upper bits with ones.
    std::uint32_t Number(std::size_t size) {
        std::uint32_t value = 0;
        for (const char byte : Take(size))
            value = value << 8 | std::uint8_t(byte);
        return value;
    }

    /// Seven bits a byte, for as long as the top bit is set.
    std::uint32_t VariableNumber() {
        // The bytes 81 48 give 1 << 7 | 0x48 = 200.
        std::uint32_t value = 0, byte = 0;
        do {
            byte = Number(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

    Reader Chunk() {
        Take(4);
        return {Take(Number(4))};
    }
};

/// abc2midi gives every event its status byte, so there is no running status to follow.
std::uint32_t TicksOf(Reader track, std::optional<std::uint32_t>& beatMicroseconds) {
    std::uint32_t ticks = 0;
    while (!track.rest.empty()) {
        ticks += track.VariableNumber();
        const std::uint32_t status = track.Number(1), kind = status & 0xf0;
        if (kind != SystemExclusive) {
            track.Take(kind == ProgramChange || kind == ChannelPressure ? 1 : 2);
        } else if (status == Meta && track.Number(1) == SetTempo) {
            const std::uint32_t tempo = track.Number(track.VariableNumber());
            if (beatMicroseconds.value_or(tempo) != tempo)
                throw std::runtime_error("the score of a loop must keep one tempo");
            beatMicroseconds = tempo;
        } else {
            // For a meta event the condition above has already taken the type byte, so here, as
            // for system exclusive, the length is next.
            track.Take(track.VariableNumber());
        }
    }
    return ticks;
}

} // namespace

double MidiLength(std::string_view midi) {
    Reader file{midi};
    Reader header = file.Chunk();
    header.Take(4);
    const std::uint32_t ticksPerBeat = header.Number(2);

    std::uint32_t ticks = 0;
    std::optional<std::uint32_t> beatMicroseconds;
    while (!file.rest.empty())
        ticks = std::max(ticks, TicksOf(file.Chunk(), beatMicroseconds));
    // With 480 ticks a beat, 3830 ticks are 7.98 beats, rounded to 8; at the default tempo that is
    // 4 seconds.
    return std::round(double(ticks) / ticksPerBeat) * beatMicroseconds.value_or(DefaultBeatMicroseconds) / 1e6;
}
