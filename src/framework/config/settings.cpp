/*
 * Loads the optional settings.json of the data folder on first use and hands out the result as one
 * shared, mutable object. The first call of Current triggers Read, which falls back to defaults
 * when the file is missing or faulty, and flags the second case for Ignored. The Fields methods
 * tie each member to its name in the file, nested through Settings.
 */
#include "framework/config/settings.h"

#include "engine/core/archive.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/data_folder.h"

#include <algorithm>
#include <filesystem>

namespace {

PerRun<std::optional<Settings>> current;
PerRun<bool> ignored;

Settings Read(const std::string& path) {
    std::string fault = "the file can't be read";
    try {
        if (const auto text = ReadFile(path)) {
            Settings settings = FromJson<Settings>(*text, JsonKind::Authored);
            // An empty or mistyped code would otherwise open the menu, and its free purchases, to whoever types it.
            if (!Settings::IsDebugCodeForm(settings.DebugCode)) {
                // A bad code costs just itself: the other values of the file are kept, and Ignored
                // stays false.
                Log::Warning("{}: DebugCode is not 11 lower-case letters and is ignored; the test menu stays shut",
                             path);
                settings.DebugCode.clear();
            }
            return settings;
        }
        // A missing file is normal and gives the defaults without a log line. The error_code hides
        // the flag of the same name inside this if, while the assignment further down reaches the
        // flag.
        if (std::error_code ignored; !std::filesystem::exists(path, ignored))
            return {};
    } catch (const ArchiveError& error) {
        // If the marker isn't in the text, find returns npos and substr keeps the whole message.
        fault = error.what();
        // The parser goes on to quote the text at the fault, which may be a key.
        fault = fault.substr(0, fault.find("; last read"));
    }
    Log::Error("{} is ignored and the default settings are used: {}", path, fault);
    ignored = true;
    return {};
}

} // namespace

void AdSettings::Fields(Archive& archive) {
    archive("AndroidAppKey", AndroidAppKey)("IosAppKey", IosAppKey);
    archive("ConfigZoneTypes", ConfigZoneTypes)("VideoPlacements", VideoPlacements);
    archive("BridgePackage", BridgePackage)("AdapterPackage", AdapterPackage)("SplashPackage", SplashPackage);
    archive("MainActivityClass", MainActivityClass);
}

void PromotedGame::Fields(Archive& archive) {
    archive("Name", Name)("Package", Package);
}

void PublisherSettings::Fields(Archive& archive) {
    archive("ConfigHost", ConfigHost)("GameId", GameId)("AppId", AppId);
    archive("AndroidAnalyticsKey", AndroidAnalyticsKey)("IosAnalyticsKey", IosAnalyticsKey);
    archive("SupportGroup", SupportGroup)("MoreGames", MoreGames);
}

void OfferSettings::Fields(Archive& archive) {
    archive("RemoteFetched", RemoteFetched)("IsHasSale", IsHasSale);
    archive("SaleCoin", SaleCoin)("SaleGem", SaleGem)("SaleTime", SaleTime);
    archive("Code", Code)("GiftType", GiftType)("Number", Number)("GiftExtendId", GiftExtendId);
}

void Settings::Fields(Archive& archive) {
    archive("Ads", Ads)("Publisher", Publisher)("Offers", Offers)("DebugCode", DebugCode);
}

bool Settings::IsDebugCodeForm(std::string_view code) {
    return code.size() == 11 && std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

Settings& Settings::Current() {
    if (!*current)
        current = DataFolder::Exists() ? Read(DataFolder::PathOf("settings.json")) : Settings();
    return **current;
}

bool Settings::Ignored() {
    // Read sets the flag, so the file has to be loaded before the flag is looked at.
    Current();
    return ignored;
}
