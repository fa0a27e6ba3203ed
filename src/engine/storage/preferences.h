// The key-value store that outlasts a run. Reads and writes go to memory; all writes of one step reach the disk
// together at its end, so that a purchase which touches two records is saved whole or not at all.
#pragma once

#include "engine/core/per_run.h"
#include "engine/core/signal.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Preferences {
public:
    // A key that is missing, or holds another type, gives the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// In order of their bytes.
    static std::vector<std::string> Keys();

    /// Where the damaged save that this run found as it opened was set aside, when it found one.
    static std::optional<std::string> SetAsideAtOpen();
    /// Raised with true when a commit fails after one that worked, and with false when one works again: the player
    /// should know that what they do is not being kept.
    static inline PerRun<Signal<bool>> OnSavingFails;

    using KeySet = std::set<std::string, std::less<>>;
    /// Told of each commit of this run just before it goes to the disk, with the keys that it writes, while the values
    /// read as they will be written. For a tool that keeps a journal of the save beside it.
    static void WatchCommits(std::function<void(const KeySet& changed)> watcher);

private:
    friend class Runtime;

    /// Loads the file, or makes it. A damaged one is set aside and reported. Throws StorageError.
    static void Open(const std::string& path);
    /// What can't be written is kept for the next commit, and reported once for each spell of failures.
    static void Commit();
};
