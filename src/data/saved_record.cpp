/*
 * Reads and writes the encrypted preferences and contains the damage when an entry is bad. Reads
 * pass through Decipher, and Parse adds a second stage for text that deciphers but makes no sense.
 * Either failure ends in SetAside, after which the caller sees the fallback or a missing record.
 * Writes go straight through.
 */
#include "data/saved_record.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/preferences.h"
#include "framework/prefs/sercure_player_prefs.h"

#include <algorithm>

namespace {

PerRun<std::vector<std::string>> damaged;

// The entry is removed, so that it is reported once. Being handled, it is no error.
void SetAside(const std::string& key, const std::string& text, const std::exception& fault) {
    const std::string copy = Saved::DamagedCopyKey(key);
    Log::Warning("The saved \"{}\" is damaged and starts afresh; \"{}\" keeps a copy: {}", key, copy, fault.what());
    // The copy is written before the entry is deleted, so the text is not lost in between. It may
    // be plain text from Parse or still enciphered text from Decipher.
    SercurePlayerPrefs::SetString(copy, text);
    Preferences::DeleteKey(SercurePlayerPrefs::EncryptKey(key));
    damaged->push_back(key);
}

template <class T, class Getter>
T Decipher(const std::string& key, T fallback, Getter get) {
    try {
        // Only a DecryptionError is handled here; any other exception reaches the caller.
        return get(key, fallback);
    } catch (const DecryptionError& fault) {
        // Fetches the raw text under its enciphered key, since the normal getter has just failed
        // on it.
        SetAside(key, Preferences::GetString(SercurePlayerPrefs::EncryptKey(key)), fault);
        return fallback;
    }
}

} // namespace

const std::vector<std::string>& Saved::DamagedThisRun() {
    return damaged;
}

std::string Saved::DamagedCopyKey(std::string_view key) {
    return std::string(key) + ".damaged";
}

int Saved::ReadInt(const std::string& key, int fallback) {
    return Decipher(key, fallback, SercurePlayerPrefs::GetInt);
}

float Saved::ReadFloat(const std::string& key, float fallback) {
    return Decipher(key, fallback, SercurePlayerPrefs::GetFloat);
}

std::string Saved::ReadText(const std::string& key) {
    return Decipher(key, std::string(), SercurePlayerPrefs::GetString);
}

void Saved::WriteInt(const std::string& key, int value) {
    SercurePlayerPrefs::SetInt(key, value);
}

void Saved::WriteText(const std::string& key, const std::string& text) {
    SercurePlayerPrefs::SetString(key, text);
}

bool Saved::Parse(const std::string& key, const std::function<void(const std::string&)>& parse) {
    const std::string text = ReadText(key);
    // Empty text counts as missing, which is why blanking a key is enough to retire it. An entry
    // that ReadText has set aside also ends here, so it is not reported twice.
    if (text.empty())
        return false;
    try {
        parse(text);
        return true;
    } catch (const std::exception& fault) {
        SetAside(key, text, fault);
        return false;
    }
}

void FitCounts(std::vector<int>& counts, int length) {
    // Surplus entries are dropped and new ones are 0: {3, -1} fitted to 4 becomes {3, 0, 0, 0}.
    counts.resize(length);
    for (int& count : counts)
        count = std::max(count, 0);
}
