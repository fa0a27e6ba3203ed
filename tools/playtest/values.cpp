#include "playtest/values.h"

#include "data/game_data.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "playtest/driver.h"
#include "playtest/on_screen.h"

#include <fmt/core.h>

#include <charconv>

namespace {

using Text = const std::string&;

struct Value {
    std::function<std::string(Driver&, Text argument)> read;
    std::function<void(Text argument, Text value)> set;
};

int ToInt(Text word) {
    return int(ToNumber(word));
}

/// `read` takes nothing, or the argument as an index.
template <class Read>
Value ReadOnly(Read read) {
    return {[read](Driver&, [[maybe_unused]] Text argument) {
        if constexpr (std::is_invocable_v<Read>)
            return fmt::format("{}", read());
        else
            return fmt::format("{}", read(ToInt(argument)));
    }};
}

std::string LabelText(Driver&, Text path) {
    for (const SceneObject* object : FindOnScreen(path))
        if (const auto* label = object->FindInChildren<Label>(SceneObject::Among::Active))
            return label->Text();
    return "";
}

std::string TimesPlayed(Driver&, Text clip) {
    return std::to_string(std::ranges::count(Audio::Played(), clip, &PlayedSound::Clip));
}

const std::map<std::string, Value>& Values() {
    static const std::map<std::string, Value> values = {
        {"scene", ReadOnly(Scene::Name)},
        {"time-scale", ReadOnly(Time::Scale)},
        {"shown", {[](Driver&, Text what) { return std::to_string(FindOnScreen(what).size()); }}},
        {"text", {LabelText}},
        {"logged", {[](Driver& driver, Text text) { return std::to_string(driver.TimesLogged(text)); }}},
        {"played", {TimesPlayed}},
    };
    return values;
}

std::pair<const Value&, std::string> Lookup(Text name) {
    const std::size_t colon = name.find(':');
    const auto found = Values().find(name.substr(0, colon));
    if (found == Values().end())
        throw Failure(fmt::format("there is no value \"{}\"", name));
    return {found->second, colon == name.npos ? "" : name.substr(colon + 1)};
}

} // namespace

std::string ReadValue(Driver& driver, const std::string& name) {
    const auto [value, argument] = Lookup(name);
    return value.read(driver, argument);
}

void SetValue(const std::string& name, const std::string& text) {
    const auto [value, argument] = Lookup(name);
    if (!value.set)
        throw Failure(fmt::format("\"{}\" can't be set", name));
    value.set(argument, text);
}

bool TakesInput() {
    return true;
}

double ToNumber(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    if (word.empty() || std::from_chars(word.data() + word.starts_with('+'), end, number).ptr != end)
        throw Failure(fmt::format("\"{}\" is not a number", word));
    return number;
}
