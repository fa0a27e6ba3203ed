/*
 * Checks remote configuration, which answers from defaults and holds requests until its service
 * wakes, and the settings read from a file in the data folder. Settings are read once and kept, so
 * a test writes the file, restarts and then asks.
 */
#include "engine/core/files.h"
#include "engine/storage/data_folder.h"
#include "framework/config/remote_config.h"
#include "framework/config/settings.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using ConfigTest = EngineTest;

TEST_F(ConfigTest, RemoteKeysAreAnsweredFromTheDefaults) {
    std::string answer = "none";
    RemoteConfig::GetStringAsync("switch_mode", {&Scene::Root(), [&](const std::string& text) { answer = text; }});
    // The answer is there without a step, so the callback has run inside the call.
    EXPECT_EQ(answer, "");
    EXPECT_EQ(TimesLogged("[REMOTE-CONFIG] Get default key=switch_mode, value=[]"), 1);

    RemoteConfig::AddDefault("Lives", 3);
    EXPECT_EQ(RemoteConfig::GetLong("Lives"), 3);
    // A default added as a number can also be read as text.
    EXPECT_EQ(RemoteConfig::GetString("Lives"), "3");
    EXPECT_FALSE(RemoteConfig::GetBool("missing"));
    EXPECT_THROW(RemoteConfig::AddDefault("Lives", 4), std::invalid_argument);
}

TEST_F(ConfigTest, RequestsWaitInOrderForTheServiceToWake) {
    // Created inactive, so the service is not awake when the requests arrive.
    SceneObject& object = Scene::Root().AddInactiveChild("Config");
    auto& service = object.Add<RemoteConfig>();
    std::string order;
    for (const char* key : {"a", "b"})
        service.WaitForFetchKey(key, {&object, [&, key] { order += service.isInitialize ? "late" : key; }});
    EXPECT_EQ(order, "");
    object.SetActive(true);
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(service.isInitialize);
}

TEST_F(ConfigTest, SettingsComeFromTheDataFolder) {
    UseDataFolder();
    EXPECT_EQ(Settings::Current().Publisher.ConfigHost, "");
    // A zone type may be given by name or by number, and comments are allowed. What the file
    // leaves out keeps its default.
    WriteFile(DataFolder::PathOf("settings.json"),
              R"({"Ads": {"ConfigZoneTypes": ["Splash", 3]}, /* on sale */ "Offers": {"SaleCoin": ""}})");
    Restart();
    const Settings& settings = Settings::Current();
    EXPECT_THAT(settings.Ads.ConfigZoneTypes, ElementsAre(PraddAGAdZoneType::Splash, PraddAGAdZoneType::Video));
    EXPECT_THAT(settings.Ads.VideoPlacements, ElementsAre("video"));
    EXPECT_EQ(settings.Offers.SaleCoin, "");
    // Absent from the file, so it stays without a value, unlike SaleCoin.
    EXPECT_EQ(settings.Offers.SaleGem, std::nullopt);
}

TEST_F(ConfigTest, MangledSettingsGiveOneMessageWithoutKeysAndTheDefaults) {
    UseDataFolder();
    // Cut off, with an unknown name, with a wrong type, and empty. One mistake rejects the whole
    // file, even a section that is well formed.
    for (const char* text :
         {R"({"Ads": {"AndroidAppKey": "SECRET)", R"({"Ads": {"AndroidAppKey": "SECRET", "Typo": 1}})",
          R"({"Ads": {"AndroidAppKey": "SECRET"}, "Offers": 7})", ""}) {
        WriteFile(DataFolder::PathOf("settings.json"), text);
        Restart();
        EXPECT_EQ(Settings::Current().Ads.AndroidAppKey, "");
        // Asking again must not log the error a second time.
        Settings::Current();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("settings.json"))) << text;
    }
    // The message may name the file but not quote its contents.
    EXPECT_EQ(TimesLogged("SECRET"), 0);
}

TEST_F(ConfigTest, OnlyElevenLowerCaseLettersMakeADebugCodeAndAnyOtherIsLoggedOnceAndOpensNothing) {
    UseDataFolder();
    // The wrong codes are too short, too long, or hold a capital or a space at the right length.
    for (const auto& [code, kept] : {std::pair{"sesameopens", true},
                                     {"", false},
                                     {"sesameopen", false},
                                     {"sesameopensx", false},
                                     {"Sesameopens", false},
                                     {"sesame opns", false}}) {
        // Doubled braces are how fmt writes a single one.
        WriteFile(DataFolder::PathOf("settings.json"), fmt::format(R"({{"DebugCode": "{}"}})", code));
        Restart();
        // The log keeps growing from case to case, so only the difference counts.
        const int before = TimesLogged("DebugCode is not 11 lower-case letters");
        EXPECT_EQ(Settings::Current().DebugCode, kept ? code : "") << code;
        Settings::Current();
        EXPECT_EQ(TimesLogged("DebugCode is not 11 lower-case letters") - before, kept ? 0 : 1) << code;
    }
    // A wrong code is logged, but not as an error.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}
