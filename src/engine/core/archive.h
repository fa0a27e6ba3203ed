// Records as JSON. A record lists its fields once, and that list both reads and writes it:
//
//     struct Reward {
//         int Amount = 1;
//         void Fields(Archive& archive) { archive("Amount", Amount); }
//     };
//
// A field is a bool, an int, a 64-bit int, a float, a double, a string, an enumeration, a Vec2 ([x, y]), a Color
// ("#rrggbb" or "#rrggbbaa"), another record, or a vector, array, optional or string-keyed map of those. Any other type
// becomes one through a function `void Transfer(Archive&, T&)` beside it. A field that the text lacks keeps its value.
#pragma once

#include "engine/core/math.h"
#include "engine/core/names.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

/// Says where the fault is: "Waves[2].Speed: expected a number".
class ArchiveError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Saves are read leniently, so that other versions' keys do no harm. In authored files an unknown key is a typing
/// mistake, and comments are allowed.
enum class JsonKind { Saved, Authored };

/// One place in a JSON document that is being read or written.
class Archive {
public:
    using Visit = std::function<void(Archive&)>;

    static void Read(std::string_view text, JsonKind kind, const Visit& visit);
    static std::string Write(bool indented, const Visit& visit);

    /// Reads or writes one field of a record. Calls can be chained.
    template <class T>
    Archive& operator()(std::string_view key, T& value) {
        Member(key, [&](Archive& member) { Transfer(member, value); });
        return *this;
    }

    bool Reading() const { return reading; }
    /// Refuses what is being read here, or under `key`.
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

    // What `Transfer` functions are made of.
    void Value(bool& value);
    void Value(int& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    bool IsText() const;
    bool IsList() const;
    /// Visits the members that `fields` names.
    void Object(const Visit& fields);
    void Member(std::string_view key, const Visit& visit);
    std::vector<std::string> Keys() const;
    /// Returns the length of the list being read, or makes a list of `size` to write.
    std::size_t List(std::size_t size);
    void Element(std::size_t index, const Visit& visit);

private:
    Archive(nlohmann::ordered_json& node, bool reading, JsonKind kind) : node(node), reading(reading), kind(kind) {}
    Archive(nlohmann::ordered_json& node, const Archive& parent, std::string step);

    std::string Path() const;

    nlohmann::ordered_json& node;
    bool reading = false;
    JsonKind kind = JsonKind::Saved;
    const Archive* parent = nullptr;
    std::string step;
    std::vector<std::string> visited;
};

template <class T>
concept Record = requires(T& record, Archive& archive) {
    record.Fields(archive);
};

template <class T>
concept PlainValue = requires(T& value, Archive& archive) {
    archive.Value(value);
};

template <PlainValue T>
void Transfer(Archive& archive, T& value) {
    archive.Value(value);
}

void Transfer(Archive& archive, Vec2& value);
void Transfer(Archive& archive, Color& value);
void Transfer(Archive& archive, std::vector<bool>& list);

template <Record T>
void Transfer(Archive& archive, T& record) {
    archive.Object([&](Archive& fields) { record.Fields(fields); });
}

/// Written as its number; read from that or from the member's name.
template <class Enum>
std::enable_if_t<std::is_enum_v<Enum>> Transfer(Archive& archive, Enum& value) {
    if (archive.IsText()) {
        std::string name;
        archive.Value(name);
        const auto parsed = ParseEnum<Enum>(name);
        if (!parsed)
            archive.Fail("\"" + name + "\" is not a " + TypeName(typeid(Enum)));
        value = *parsed;
    } else {
        int number = int(value);
        archive.Value(number);
        if (archive.Reading())
            value = Enum(number);
    }
}

template <class T>
void Transfer(Archive& archive, std::vector<T>& list) {
    const std::size_t size = archive.List(list.size());
    if (archive.Reading())
        list = std::vector<T>(size);
    for (std::size_t i = 0; i < size; ++i)
        archive.Element(i, [&](Archive& element) { Transfer(element, list[i]); });
}

template <class T, std::size_t Size>
void Transfer(Archive& archive, std::array<T, Size>& list) {
    if (archive.List(Size) != Size)
        archive.Fail("expected a list of " + std::to_string(Size));
    for (std::size_t i = 0; i < Size; ++i)
        archive.Element(i, [&](Archive& element) { Transfer(element, list[i]); });
}

template <class T>
void Transfer(Archive& archive, std::optional<T>& value) {
    if (archive.Reading())
        value.emplace();
    if (value)
        Transfer(archive, *value);
}

template <class T, class Compare>
void Transfer(Archive& archive, std::map<std::string, T, Compare>& map) {
    archive.Object([&](Archive& members) {
        if (members.Reading()) {
            map.clear();
            for (const std::string& key : members.Keys())
                map[key];
        }
        for (auto& [key, value] : map)
            members(key, value);
    });
}

/// Throws ArchiveError.
template <class T>
T FromJson(std::string_view text, JsonKind kind = JsonKind::Saved) {
    T value{};
    Archive::Read(text, kind, [&](Archive& archive) { Transfer(archive, value); });
    return value;
}

template <class T>
std::string ToJson(const T& value, bool indented = false) {
    // Writing goes through the same list of fields as reading, but changes nothing.
    return Archive::Write(indented, [&](Archive& archive) { Transfer(archive, const_cast<T&>(value)); });
}
