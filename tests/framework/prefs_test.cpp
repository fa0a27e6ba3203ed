/*
 * Checks the encrypted preferences against fixed cipher texts, by reading values back, and with
 * damaged entries. A value is written through SercurePlayerPrefs under a plain name, while the raw
 * Preferences show the encrypted name and text that are really stored. The key derives from the
 * user identifier, which is itself kept in Preferences, so tests that need repeatable cipher text
 * set it first. Changing it makes the same name encrypt differently.
 */
#include "engine/storage/preferences.h"
#include "framework/prefs/sercure_player_prefs.h"
#include "support/engine_test.h"

#include <filesystem>

using PrefsTest = EngineTest;
using Prefs = SercurePlayerPrefs;

// The cipher texts come from: printf %s TEXT | openssl enc -aes-256-ecb -base64 -K <the key's bytes in hexadecimal>
TEST_F(PrefsTest, StoresWhatOpensslComputes) {
    // AES-256 takes a key of 32 bytes, the length of the part in front of the suffix.
    Preferences::SetString(UserIdentifierKey, "0123456789abcdef0123456789abcdef-unused");
    const std::string name = "ENC-2C6dKTK7rfYPK2RFKmiCrg==";
    // Checks both directions: the raw text in storage, and the value with its type when that text
    // is decoded.
    const auto expect = [&](const std::string& stored, const std::variant<float, int, std::string>& value) {
        EXPECT_EQ(Preferences::GetString(name), stored);
        EXPECT_EQ(Prefs::GetValue(name, stored), value);
    };
    Prefs::SetInt("Gold", 5);
    // The leading digit gives the type and the rest is the cipher text in Base64. The digits
    // follow the variant's alternatives: 0 for float, 1 for int, 2 for string.
    expect("18Yuxp6L/N+DT+IGXfkZUIw==", 5);
    Prefs::SetInt("Gold", -2);
    expect("1HHtl8UIAvbVEHEJaAzNqUA==", -2);
    Prefs::SetFloat("Gold", 1.5f);
    expect("0YDmhlq0xEqD4JnlFXV1Tuw==", 1.5f);
    Prefs::SetString("Gold", "星际战机-Ardentia");
    // This text needs two blocks of 16 bytes, hence 44 Base64 characters where one block gives 24.
    expect("28cMO7nErrhiTy2Imj8TfDL8iuu9MypbB/hl0orfyjNE=", "星际战机-Ardentia");
    Prefs::SetString("Gold", "");
    expect("2iqNiQf3o3wVNwyXGxpW4ng==", "");
    EXPECT_EQ(Prefs::GetString("Gold", "default"), "");

    // An identifier shorter than a key must work too. The application's encryption of the same
    // word gives another text.
    Preferences::SetString(UserIdentifierKey, "short");
    EXPECT_EQ(UserEncryption::EncryptString("Gold"), "1ZXkBDdPvgLfS1XAqFbx0Q==");
    EXPECT_EQ(ApplicationEncryption::EncryptString("Gold"), "e2zR94meu6VI7B1K1CEq0g==");
}

TEST_F(PrefsTest, ReadsBackTheDerivedTypes) {
    const DateTime date = Calendar::UtcNow() + TimeSpan{1};
    Prefs::SetDateTime("date", date);
    Prefs::SetTimeSpan("span", TimeSpan::FromHours(-30));
    Prefs::SetEnum("day", DayOfWeek::Friday);
    Prefs::SetInt("two", 2);

    EXPECT_EQ(Prefs::GetDateTime("date"), date);
    EXPECT_EQ(Prefs::GetDateTime("date").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Prefs::GetTimeSpan("span"), TimeSpan::FromHours(-30));
    // An enum is stored as a string holding its name, so it can be read back as plain text.
    EXPECT_EQ(Prefs::GetString("day"), "Friday");
    EXPECT_EQ(Prefs::GetEnum("day", DayOfWeek::Monday), DayOfWeek::Friday);
    EXPECT_EQ(Prefs::GetEnum("missing", DayOfWeek::Monday), DayOfWeek::Monday);
    // A stored 2 reads as false even with a default of true; the default is for missing entries.
    EXPECT_FALSE(Prefs::GetBool("two", true));
    EXPECT_TRUE(Prefs::GetBool("missing", true));
    // Entries that exist but hold another kind of value throw instead of falling back to a
    // default.
    EXPECT_THROW(Prefs::GetDateTime("day"), DecryptionError);
    EXPECT_THROW(Prefs::GetEnum("span", DayOfWeek::Monday), DecryptionError);
}

TEST_F(PrefsTest, ADamagedEntryThrowsAndStays) {
    // A fixed key makes the outcome for the undecipherable block below the same on every run.
    Preferences::SetString(UserIdentifierKey, "a fixed identifier");
    const std::string name = Prefs::EncryptKey("Gold");
    // The entries fail at successive stages: no cipher text, characters outside Base64, padding
    // alone, 3 bytes where a block needs 16, a full block not written with this key, and a proper
    // encryption of a payload that decodes to 2 bytes, too few for an int.
    for (const std::string& stored :
         std::vector<std::string>{"1", "1!!!!", "1====", "1AAAA",
                                  "1AAAAAAAAAAAAAAAAAAAAAA==", "1" + UserEncryption::EncryptString("AAA=")}) {
        Preferences::SetString(name, stored);
        EXPECT_THROW(Prefs::GetInt("Gold"), DecryptionError) << stored;
        EXPECT_EQ(Preferences::GetString(name), stored);
    }
    EXPECT_THROW(Prefs::DecryptKey("Gold"), DecryptionError);
    // Type digits end at 2, so 3 names no type.
    EXPECT_THROW(Prefs::GetValue(name, "3"), DecryptionError);
}

TEST_F(PrefsTest, EachSaveHasItsOwnKeyWhichTravelsWithIt) {
    const std::string nameInAnotherSave = Prefs::EncryptKey("Gold");
    UseDataFolder();
    Prefs::SetInt("Gold", 5);
    EXPECT_NE(Prefs::EncryptKey("Gold"), nameInAnotherSave);
    // The runtime is shut down before its folder is copied, so that nothing is still being
    // written.
    runtime.reset();

    const TempFolder copy;
    std::filesystem::copy(options.dataFolder, copy.Path());
    runtime.emplace(RuntimeOptions{.dataFolder = copy.Path()});
    EXPECT_EQ(Prefs::GetInt("Gold"), 5);
    // The copied folder is a local and is removed when the test returns, whereas the runtime
    // belongs to the fixture and would outlive it.
    runtime.reset();
}
