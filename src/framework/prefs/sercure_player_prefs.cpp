/*
 * Saves typed values as strings in `Preferences`, under enciphered names. Setters end in `Store`,
 * which puts a one-character type tag before the cipher text; getters end in `Load`, which drops
 * the tag and deciphers the rest. Dates and time spans are kept as text and parsed on the way out.
 * `GetValue` starts from a raw entry instead, recovers its name and goes through the ordinary
 * getters.
 */
#include "framework/prefs/sercure_player_prefs.h"

#include "engine/storage/preferences.h"

namespace Brantle::Common {
namespace {

void Store(std::string_view key, std::string_view tag, const std::string& cipherText) {
    Preferences::SetString(SercurePlayerPrefs::EncryptKey(key), std::string(tag) + cipherText);
}

template <class T>
T Load(std::string_view key, T defaultValue, T (*decrypt)(std::string_view)) {
    const std::string stored = Preferences::GetString(SercurePlayerPrefs::EncryptKey(key));
    // Empty can only mean missing, since `Store` writes at least the tag. A saved empty string
    // therefore comes back as empty, not as the default. `substr(1)` relies on every tag being one
    // character long.
    return stored.empty() ? defaultValue : decrypt(std::string_view(stored).substr(1));
}

[[noreturn]] void ThrowUnknownPrefix() {
    throw DecryptionError("Could not decrypt item, no match found in known encrypted key prefixes");
}

} // namespace

void SercurePlayerPrefs::SetInt(std::string_view key, int value) {
    Store(key, ValueIntPrefix, UserEncryption::EncryptInt(value));
}

int SercurePlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Load(key, defaultValue, UserEncryption::DecryptInt);
}

void SercurePlayerPrefs::SetFloat(std::string_view key, float value) {
    Store(key, ValueFloatPrefix, UserEncryption::EncryptFloat(value));
}

float SercurePlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Load(key, defaultValue, UserEncryption::DecryptFloat);
}

void SercurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store(key, ValueStringPrefix, UserEncryption::EncryptString(value));
}

std::string SercurePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // `Load` deduces `T` from both the default and the decrypting function, so the view has to
    // become a string first.
    return Load(key, std::string(defaultValue), UserEncryption::DecryptString);
}

DateTime SercurePlayerPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
    // A missing entry reaches `GetParsed` as empty text and gives the default; text that does not
    // parse throws.
    return GetParsed(key, defaultValue, DateTime::Parse);
}

TimeSpan SercurePlayerPrefs::GetTimeSpan(std::string_view key, TimeSpan defaultValue) {
    return GetParsed(key, defaultValue, TimeSpan::Parse);
}

std::string SercurePlayerPrefs::EncryptKey(std::string_view key) {
    // The prefix stays readable, so that `IsEncryptedKey` can tell these entries from plain ones
    // without deciphering.
    return std::string(KeyPrefix) + UserEncryption::EncryptString(key);
}

std::string SercurePlayerPrefs::DecryptKey(std::string_view encryptedKey) {
    if (!IsEncryptedKey(encryptedKey))
        ThrowUnknownPrefix();
    return UserEncryption::DecryptString(encryptedKey.substr(KeyPrefix.size()));
}

std::variant<float, int, std::string> SercurePlayerPrefs::GetValue(std::string_view encryptedKey,
                                                                   std::string_view encryptedValue) {
    // The getter enciphers the recovered name again to find the entry. If the store no longer has
    // it, the result is 0 or an empty string.
    if (encryptedValue.starts_with(ValueFloatPrefix))
        return GetFloat(DecryptKey(encryptedKey));
    if (encryptedValue.starts_with(ValueIntPrefix))
        return GetInt(DecryptKey(encryptedKey));
    if (encryptedValue.starts_with(ValueStringPrefix))
        return GetString(DecryptKey(encryptedKey));
    // Needs no return after it, because the function is `[[noreturn]]`.
    ThrowUnknownPrefix();
}

} // namespace Brantle::Common
