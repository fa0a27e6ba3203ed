// Reading and writing the save. What is stored is not trusted: an entry that cannot be deciphered or parsed is logged,
// copied to `DamagedCopyKey(key)` and then read as missing, so that it costs the player that one record and no other.
#pragma once

#include "engine/core/archive.h"
#include "framework/utilities/json_helper.h"

namespace Saved {

std::string DamagedCopyKey(std::string_view key);
/// The entries that this run found damaged and set aside, in that order.
const std::vector<std::string>& DamagedThisRun();

int ReadInt(const std::string& key, int fallback = 0);
float ReadFloat(const std::string& key, float fallback = 0);
std::string ReadText(const std::string& key);
void WriteInt(const std::string& key, int value);
void WriteText(const std::string& key, const std::string& text);

/// Hands the stored text to `parse`, which throws to call it damaged. False when it was missing or damaged.
bool Parse(const std::string& key, const std::function<void(const std::string& text)>& parse);

/// A JSON record. Members that the text lacks have their defaults.
template <class T>
std::optional<T> Read(const std::string& key) {
    std::optional<T> record;
    Parse(key, [&](const std::string& text) { record = FromJson<T>(text); });
    return record;
}

/// Assigns the stored record, or the defaults, to `record`: references to it and to its members stay good.
/// Returns whether one was stored.
template <class T>
bool Load(const std::string& key, T& record) {
    const std::optional<T> stored = Read<T>(key);
    // Copied, not moved, so that lists keep their memory.
    const T loaded = stored.value_or(T());
    record = loaded;
    return stored.has_value();
}

template <class T>
void Write(const std::string& key, const T& record) {
    WriteText(key, ToJson(record));
}

/// `Load` and `Write` for a list, which is stored as {"Items": [...]}.
template <class T>
bool LoadList(const std::string& key, std::vector<T>& list) {
    list.clear();
    return Parse(key, [&](const std::string& text) { list = JsonHelper::FromJson<T>(text); });
}

template <class T>
void WriteList(const std::string& key, const std::vector<T>& list) {
    WriteText(key, JsonHelper::ToJson(list));
}

} // namespace Saved

/// Brings a loaded list of counts to its proper length, and raises any count below zero to zero.
void FitCounts(std::vector<int>& counts, int length);
