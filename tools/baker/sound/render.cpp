#include "baker/sound/render.h"

#include "baker/bakery.h"
#include "baker/sound/midi.h"
#include "baker/sound/run_tool.h"
#include "baker/sound/waveform.h"

#include <fmt/core.h>

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
/// Low enough that a full band does not clip on its way through SoX.
constexpr const char* SynthGain = "0.2";
/// A `synth` without a length would never end.
constexpr const char* LongestSynthSeconds = "30";

/// Runs the tools, and holds the files that pass between them in a folder that goes with it.
class Studio {
public:
    Studio() {
        std::string name = fs::temp_directory_path() / "ardentia-sound-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), name);
        folder = name;
    }
    Studio(const Studio&) = delete;
    ~Studio() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    /// Returns raw samples.
    std::string Render(const SoundRecipe::Layer& layer) const {
        const fs::path output = folder / "layer.f32";
        const bool scored = !layer.score.empty();
        // -R seeds the noise alike every time.
        std::vector<std::string> sox{"sox", "-R", "-D", "-r", rate, "-c", "2", scored ? Perform(layer.score) : "-n",
                                     output};
        sox.insert(sox.end(), layer.effects.begin(), layer.effects.end());
        if (!scored)
            sox.insert(sox.end(), {"trim", "0", LongestSynthSeconds});
        Run(sox, {"clipped"});
        return ReadWhole(output);
    }

    /// Of the score that was rendered last.
    double ScoreLength() const { return MidiLength(ReadWhole(Midi())); }

private:
    fs::path Midi() const { return folder / "score.mid"; }

    fs::path Perform(const fs::path& score) const {
        fs::path output = folder / "score.f32";
        // A bar or a voice of the wrong length is only a warning to abc2midi.
        Run({"abc2midi", score, "-o", Midi()}, {"Error", "Warning"});
        // An empty command file keeps the user's own settings out.
        Run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-g", SynthGain, "-r",
             rate, "-O", "float", "-T", "raw", "-F", output, SoundFont, Midi()},
            {"error", "not a SoundFont"});
        return output;
    }

    /// The tools report some faults only in words.
    void Run(const std::vector<std::string>& command, std::initializer_list<const char*> complaints) const {
        const std::string printed = RunTool(command, folder / "log");
        for (const char* complaint : complaints)
            if (printed.find(complaint) != printed.npos)
                throw std::runtime_error(command[0] + " says: " + printed);
    }

    fs::path folder;
    std::string rate = std::to_string(Waveform::Rate);
};

} // namespace

std::string RenderSound(const SoundRecipe& recipe) {
    const Studio studio;
    Waveform sound;
    double loopLength = 0;
    for (const SoundRecipe::Layer& layer : recipe.layers) {
        try {
            sound.Mix(studio.Render(layer));
            if (recipe.loop && !layer.score.empty())
                loopLength = std::max(loopLength, studio.ScoreLength());
        } catch (const std::exception& error) {
            const std::string what = layer.score.empty() ? "synth" : layer.score.filename().string();
            throw std::runtime_error(fmt::format("line {} ({}): {}", layer.line, what, error.what()));
        }
    }

    if (recipe.loop)
        sound.FoldIntoLoop(loopLength);
    sound.SetLevel(recipe.level);
    if (!recipe.loop)
        sound.TrimEnd();
    return sound.ToWav();
}
