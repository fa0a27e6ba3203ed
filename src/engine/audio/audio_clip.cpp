/*
 * Makes clips from WAV files by reading their headers alone: the length comes from the size of the
 * samples and the byte rate. Load then has the mixer prepare the clip, which needs the length to
 * tell streamed clips from short ones.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/mixer.h"

#include <filesystem>
#include <fstream>

namespace {

std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint32_t(std::uint8_t(bytes[i])) << (8 * i);
    return value;
}

/// Walks the file's chunks as far as its samples.
std::optional<float> WavLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // A short read leaves zeros at the end and puts the stream in a failed state, which ends the
    // loop below.
    const auto take = [&](std::size_t count) {
        std::string bytes(count, '\0');
        in.read(bytes.data(), std::streamsize(count));
        return bytes;
    };

    const std::string header = take(12);
    if (!header.starts_with("RIFF") || !header.ends_with("WAVE"))
        return std::nullopt;

    std::uint32_t bytesPerSecond = 0;
    while (in) {
        const std::string kind = take(4);
        const std::streamoff size = LittleEndian(take(4));
        const std::streamoff end = in.tellg() + size;
        if (kind == "fmt ")
            bytesPerSecond = LittleEndian(take(12).substr(8));
        else if (kind == "data" && bytesPerSecond > 0 && size > 0 && in.seekg(0, std::ios::end).tellg() >= end)
            return float(double(size) / bytesPerSecond);
        // Chunks are padded to an even size: one of 7 bytes takes up 8.
        in.seekg(end + size % 2);
    }
    return std::nullopt;
}

} // namespace

AudioClip AudioClip::Read(std::string name, std::string file) {
    const std::optional<float> length = WavLength(file);
    if (!length)
        throw AssetError(file + ": not a whole WAV file");
    return {std::move(name), std::move(file), *length};
}

AudioClipRef AudioClip::Load(const std::string& path) {
    const std::string file = Assets::Folder() + "/sound/" + path + ".wav";
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored))
        return nullptr;
    auto clip = std::make_shared<const AudioClip>(Read(path, file));
    Mixer::Warm(*clip);
    return clip;
}

std::vector<std::string> AudioClip::List(const std::string& folder) {
    return Assets::ListFiles("sound", folder, ".wav");
}
