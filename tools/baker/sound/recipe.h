// A `.sound` file: the layers that a sound is mixed from, and how it is finished. See docs/sound.md.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct SoundRecipe {
    struct Layer {
        /// The ABC score that is played; empty when the effects begin with `synth`.
        std::filesystem::path score;
        /// The words of a SoX effects chain.
        std::vector<std::string> effects;
        int line = 0;
    };

    std::filesystem::path file;
    std::vector<Layer> layers;
    bool loop = false;
    /// Of the loudest tenth of a second, in dB below full scale.
    double level = -18;

    /// Throws an error that names the file and the line.
    static SoundRecipe Read(const std::filesystem::path& file);
};
