/*
 * Parses a recipe line by line: Words drops the comment and splits the rest, ReadLine adds a layer
 * or sets a property of the whole sound, and Read puts file and line in front of what they throw.
 * Rules about the whole file are checked after the last line, so `loop` may stand before its
 * score.
 */
#include "baker/sound/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream text(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(text), {}};
}

double Level(const std::string& word) {
    double level = 0;
    const char* end = word.data() + word.size();
    // The whole word must be a number, so -18dB is refused. A number out of range leaves `level`
    // at 0 and is refused too, and the negated comparison also catches NaN.
    if (std::from_chars(word.data(), end, level).ptr != end || !(level < 0))
        throw std::runtime_error("a level is a negative number of dB");
    return level;
}

void ReadLine(SoundRecipe& recipe, const std::vector<std::string>& words, int line) {
    const std::string& verb = words.front();
    if (verb == "synth") {
        // The verb stays among the words because `synth` is itself a SoX effect.
        recipe.layers.push_back({{}, words, line});
    } else if (verb == "score" && words.size() >= 2) {
        const std::filesystem::path score = recipe.file.parent_path() / words[1];
        if (!is_regular_file(score))
            throw std::runtime_error("there is no score " + words[1]);
        recipe.layers.push_back({score, {words.begin() + 2, words.end()}, line});
    } else if (verb == "level" && words.size() == 2) {
        recipe.level = Level(words[1]);
    } else if (verb == "loop" && words.size() == 1) {
        recipe.loop = true;
    } else {
        throw std::runtime_error(R"(expected "synth ...", "score FILE ...", "level DB" or "loop")");
    }
}

} // namespace

SoundRecipe SoundRecipe::Read(const std::filesystem::path& file) {
    SoundRecipe recipe{file};
    // A file that can't be opened gives no lines and ends in the error for no layers.
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        try {
            if (const auto words = Words(text); !words.empty())
                ReadLine(recipe, words, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, error.what()));
        }
    }
    if (recipe.layers.empty())
        throw std::runtime_error(file.string() + ": there is no layer");
    if (recipe.loop && std::ranges::all_of(recipe.layers, [](const Layer& layer) { return layer.score.empty(); }))
        throw std::runtime_error(file.string() + ": a loop needs a score, which gives its length");
    return recipe;
}
