/*
 * Walks a JSON document in step with the caller's fields, so one visit function can either fill
 * values or build the tree. `Read` and `Write` create a root archive over a local document, and
 * `Member` and `Element` then open short-lived child archives on its nodes. A child holds a
 * reference to its node and a pointer to its parent, so it must not outlive the visit it was made
 * for. That chain of parents is also what gives an error its path.
 */
#include "engine/core/archive.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

using Json = nlohmann::ordered_json;

void Archive::Read(std::string_view text, JsonKind kind, const Visit& visit) {
    Json document;
    try {
        document = Json::parse(text, nullptr, true, kind == JsonKind::Authored);
    } catch (const Json::exception& error) {
        // The library's messages begin with an identifier in square brackets; what follows "] " is
        // kept.
        const std::string_view message = error.what();
        throw ArchiveError(std::string(message.substr(message.find("] ") + 2)));
    }
    Archive archive(document, true, kind);
    visit(archive);
}

std::string Archive::Write(bool indented, const Visit& visit) {
    Json document;
    Archive archive(document, false, JsonKind::Saved);
    visit(archive);
    // With `replace`, a string that holds invalid UTF-8 is written with substitute characters,
    // where the default handler would throw and lose the whole text.
    return document.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

Archive::Archive(Json& node, const Archive& parent, std::string step)
    : node(node), reading(parent.reading), kind(parent.kind), parent(&parent), step(std::move(step)) {}

// The root has neither parent nor step and yields an empty path. An index is appended without a
// dot, so "Waves", "[2]" and "Speed" make "Waves[2].Speed".
std::string Archive::Path() const {
    const std::string above = parent ? parent->Path() : "";
    return above.empty() || step.starts_with('[') ? above + step : above + "." + step;
}

void Archive::Fail(std::string_view message) const {
    throw ArchiveError(parent ? fmt::format("{}: {}", Path(), message) : std::string(message));
}

void Archive::Fail(std::string_view key, std::string_view message) const {
    // The temporary child exists just to add `key` to the path; it borrows this node, because the
    // key may have none.
    Archive(node, *this, std::string(key)).Fail(message);
}

void Archive::Value(bool& value) {
    if (!reading)
        node = value;
    else if (node.is_boolean())
        value = node.get<bool>();
    else
        Fail("expected true or false");
}

// The parser stores non-negative numbers as unsigned, so 9223372036854775808 would turn negative
// in `get` without the range check. A number with a fraction or exponent, even 3.0, is not an
// integer here and is refused.
void Archive::Value(std::int64_t& value) {
    if (!reading)
        node = value;
    else if (!node.is_number_integer())
        Fail("expected a whole number");
    else if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>()))
        Fail("the number is too large");
    else
        value = node.get<std::int64_t>();
}

void Archive::Value(int& value) {
    // Starts from the present value because the same call also writes it.
    std::int64_t wide = value;
    Value(wide);
    if (!std::in_range<int>(wide))
        Fail("the number is too large");
    if (reading)
        value = int(wide);
}

void Archive::Value(double& value) {
    if (!reading)
        node = value;
    else if (node.is_number())
        value = node.get<double>();
    else
        Fail("expected a number");
}

void Archive::Value(float& value) {
    // Widened through its shortest text, so that 0.1f is written as 0.1.
    double wide = 0;
    if (!reading) {
        const std::string text = fmt::format("{}", value);
        std::from_chars(text.data(), text.data() + text.size(), wide);
    }
    Value(wide);
    if (!reading)
        return;
    // Must come before the cast: converting a double such as 1e39, which no float can hold, is
    // undefined.
    if (std::abs(wide) > std::numeric_limits<float>::max())
        Fail("the number is too large");
    value = float(wide);
}

void Archive::Value(std::string& value) {
    if (!reading)
        node = value;
    else if (node.is_string())
        value = node.get<std::string>();
    else
        Fail("expected a text");
}

bool Archive::IsText() const {
    return reading && node.is_string();
}

bool Archive::IsList() const {
    return reading && node.is_array();
}

void Archive::Object(const Visit& fields) {
    if (!reading)
        node = Json::object();
    else if (!node.is_object())
        Fail("expected an object");
    // The fields run on this same archive, so `visited` is complete when the unknown keys are
    // looked for.
    fields(*this);
    if (kind == JsonKind::Authored)
        for (const std::string& key : Keys())
            if (std::find(visited.begin(), visited.end(), key) == visited.end())
                Fail(key, "unknown key");
}

void Archive::Member(std::string_view key, const Visit& visit) {
    std::string name(key);
    // Noted before the early return, so that a known key whose value is null isn't reported as
    // unknown.
    if (kind == JsonKind::Authored)
        visited.push_back(name);
    // A null counts as a missing key and leaves the caller's value alone.
    if (reading && (!node.contains(name) || node[name].is_null()))
        return;
    // When writing, this inserts the key. Adding a sibling may move the members of an ordered
    // object, so `child` is good just for the visit that follows.
    Json& child = node[name];
    Archive member(child, *this, std::move(name));
    visit(member);
}

std::vector<std::string> Archive::Keys() const {
    std::vector<std::string> keys;
    for (const auto& item : node.items())
        keys.push_back(item.key());
    return keys;
}

std::size_t Archive::List(std::size_t size) {
    // Makes `size` nulls, which `Element` then fills in place.
    if (!reading)
        node = Json::array_t(size);
    else if (!node.is_array())
        Fail("expected a list");
    return node.size();
}

void Archive::Element(std::size_t index, const Visit& visit) {
    Archive element(node.at(index), *this, fmt::format("[{}]", index));
    visit(element);
}

void Transfer(Archive& archive, Vec2& value) {
    std::array<float, 2> pair{value.x, value.y};
    Transfer(archive, pair);
    if (archive.Reading())
        value = {pair[0], pair[1]};
}

void Transfer(Archive& archive, Color& value) {
    // Clamping keeps each channel within two hex digits: 0.5 gives 127.5, which rounds to 128 and
    // is written as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    std::string text =
        fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
    archive.Value(text);
    if (!archive.Reading())
        return;
    if (text.size() == 7)
        text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Comparing the end pointer refuses a text that stops being hexadecimal partway. Eight digits
    // fill the 32 bits exactly, so the number can't overflow.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        archive.Fail("expected a colour such as \"#3fb6ff\"");
    // "#3fb6ff" has become 3fb6ffff by now: the upper 24 bits are the colour, and the last byte,
    // 255, is an alpha of 1.
    value = Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

void Transfer(Archive& archive, std::vector<bool>& list) {
    const std::size_t size = archive.List(list.size());
    if (archive.Reading())
        list.assign(size, false);
    for (std::size_t i = 0; i < size; ++i) {
        // The elements of a `vector<bool>` are packed bits that no `bool&` can refer to, hence the
        // local copy and this separate overload.
        bool flag = list[i];
        archive.Element(i, [&](Archive& element) { element.Value(flag); });
        if (archive.Reading())
            list[i] = flag;
    }
}
