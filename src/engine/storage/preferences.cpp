/*
 * Preferences live in a map in memory, and the disk is touched only by Open and Commit. Open fills
 * the map from the file; setters and deletes change the map and note each changed key; Commit
 * hands the noted keys to the file in one write. All of it shares one Store for each run. Open
 * replaces that Store whole, so values set or a watcher given before it are dropped.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/preference_file.h"

#include <filesystem>
#include <utility>

namespace {

struct Store {
    PreferenceValues values;
    PreferenceKeys changed;
    std::optional<PreferenceFile> file;
    // True from a failed commit until the next one that works.
    bool failing = false;
    std::optional<std::string> setAside;
    std::function<void(const Preferences::KeySet&)> watcher;
};
PerRun<Store> store;

// A stored value of another type counts as missing: an int read as a float gives the default and
// is not converted.
template <class T>
T Get(std::string_view key, T defaultValue) {
    const auto entry = store->values.find(key);
    const T* value = entry == store->values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : defaultValue;
}

void Set(std::string_view key, PreferenceValue value) {
    const auto [entry, added] = store->values.try_emplace(std::string(key));
    // A new key starts as the int 0, the first kind of the variant. Without the test of `added`,
    // setting a new key to 0 would look like no change and never be saved.
    if (!added && entry->second == value)
        return;
    entry->second = std::move(value);
    store->changed.emplace(key);
}

/// Moves a store and its journals to a name that is still free, and returns that.
std::string SetAside(const std::string& path) {
    std::string aside;
    int number = 0;
    do
        aside = fmt::format("{}.damaged-{}", path, ++number);
    while (std::filesystem::exists(aside));

    // The store itself goes last, so a journal that can't be moved leaves it under its own name
    // for the next opening to find. Journals that don't exist are passed over.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::error_code error;
        std::filesystem::rename(path + suffix, aside + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory)
            throw StorageError(fmt::format("The save {} is damaged and can't be set aside: {}", path, error.message()));
    }
    return aside;
}

} // namespace

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return store->values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // The key is noted though its value is gone: Write deletes a changed key that it can't find
    // among the values.
    if (store->values.erase(std::string(key)) > 0)
        store->changed.emplace(key);
}

void Preferences::DeleteAll() {
    // Keys gives a copy, which stays valid while DeleteKey erases from the map.
    for (const std::string& key : Keys())
        DeleteKey(key);
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store->values)
        keys.push_back(key);
    return keys;
}

std::optional<std::string> Preferences::SetAsideAtOpen() {
    return store->setAside;
}

void Preferences::WatchCommits(std::function<void(const KeySet&)> watcher) {
    store->watcher = std::move(watcher);
}

void Preferences::Open(const std::string& path) {
    *store = {};
    try {
        store->file.emplace(path, store->values);
    } catch (const DamagedFileError& error) {
        store->setAside = SetAside(path);
        Log::Error("{}. It was set aside as {}, and a new save begins.", error.what(), *store->setAside);
        // The failed construction left `file` empty and the path is now free. A second failure
        // goes to the caller.
        store->file.emplace(path, store->values);
    }
}

void Preferences::Commit() {
    if (store->changed.empty())
        return;
    // A commit that is tried again calls the watcher again, with the old keys and any new ones.
    if (store->watcher)
        store->watcher(store->changed);
    try {
        if (store->file)
            store->file->Write(store->changed, store->values);
        // Reached only when Write didn't throw, so after a failure the keys stay noted for the
        // next commit.
        store->changed.clear();
        if (std::exchange(store->failing, false)) {
            Log::Warning("Saving works again, and nothing was lost.");
            OnSavingFails->Raise(false);
        }
    } catch (const StorageError& error) {
        if (!std::exchange(store->failing, true)) {
            Log::Error("{}. The older save is whole, and saving will be tried again.", error.what());
            OnSavingFails->Raise(true);
        }
    }
}
