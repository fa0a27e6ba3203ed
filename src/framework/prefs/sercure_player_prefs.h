// The preferences as the game saves them, with both the name and the value of each entry enciphered.
#pragma once

#include "engine/core/calendar.h"
#include "engine/core/names.h"
#include "framework/prefs/encryption.h"

#include <variant>

namespace Brantle::Common {

/// A getter gives its default for a missing entry. For a damaged one it throws DecryptionError and leaves the entry as
/// it is. A value's tag is not compared with the getter's type.
class SercurePlayerPrefs {
public:
    static constexpr std::string_view KeyPrefix = "ENC-";
    static constexpr std::string_view ValueFloatPrefix = "0";
    static constexpr std::string_view ValueIntPrefix = "1";
    static constexpr std::string_view ValueStringPrefix = "2";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);

    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(std::string_view key, bool defaultValue = false) { return GetInt(key, defaultValue) == 1; }

    template <class Enum>
    static void SetEnum(std::string_view key, Enum value) {
        SetString(key, EnumName(value));
    }
    template <class Enum>
    static Enum GetEnum(std::string_view key, Enum defaultValue) {
        return GetParsed(key, defaultValue, ParseEnum<Enum>);
    }

    static void SetDateTime(std::string_view key, DateTime value) { SetString(key, value.ToString()); }
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});

    static void SetTimeSpan(std::string_view key, TimeSpan value) { SetString(key, value.ToString()); }
    static TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue = {});

    // For those who look at the raw entries of `Preferences`.

    static std::string EncryptKey(std::string_view key);
    static bool IsEncryptedKey(std::string_view key) { return key.starts_with(KeyPrefix); }
    static std::string DecryptKey(std::string_view encryptedKey);
    /// `encryptedValue` only gives the type: the value is read from the store.
    static std::variant<float, int, std::string> GetValue(std::string_view encryptedKey,
                                                          std::string_view encryptedValue);

private:
    template <class T>
    static T GetParsed(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
        const std::string text = GetString(key);
        if (const std::optional<T> value = text.empty() ? defaultValue : parse(text))
            return *value;
        throw DecryptionError("\"" + text + "\" is not a " + TypeName(typeid(T)));
    }
};

} // namespace Brantle::Common
