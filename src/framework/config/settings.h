// What a publisher may set without a new build: the optional settings.json in the data folder. docs/settings.md
// describes every value. Some are keys, so none is ever logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Archive;

enum class PraddAGAdZoneType { Banner = 1, Interstitial, Video, Splash, Native };

struct AdSettings {
    std::string AndroidAppKey, IosAppKey;
    std::vector<PraddAGAdZoneType> ConfigZoneTypes = {PraddAGAdZoneType::Interstitial, PraddAGAdZoneType::Video};
    std::vector<std::string> VideoPlacements = {"video"};
    std::string BridgePackage, AdapterPackage, SplashPackage;
    std::string MainActivityClass = "GameActivity";

    void Fields(Archive& archive);
};

/// Another game of the publisher's, and its name in the store.
struct PromotedGame {
    std::string Name, Package;

    void Fields(Archive& archive);
};

struct PublisherSettings {
    std::string ConfigHost, GameId, AppId;
    std::string AndroidAnalyticsKey, IosAnalyticsKey;
    std::string SupportGroup;
    std::vector<PromotedGame> MoreGames;

    void Fields(Archive& archive);
};

/// Sales and the gift code. A text that is not set differs from an empty one.
struct OfferSettings {
    std::optional<bool> RemoteFetched;
    std::optional<std::string> SaleCoin, SaleGem, SaleTime;
    bool IsHasSale = false;
    std::optional<std::string> GiftType, Number, Code, GiftExtendId;

    void Fields(Archive& archive);
};

struct Settings {
    AdSettings Ads;
    PublisherSettings Publisher;
    OfferSettings Offers;
    /// Switches the test menu on and off. Only 11 lower-case letters make a code: one of another form is logged as
    /// the file is read, and left empty, which opens nothing.
    std::string DebugCode = "plumcorvida";

    void Fields(Archive& archive);

    /// Read on first use in a run. A file with a mistake in it is reported, and none of it is used. Tests may write
    /// here.
    static Settings& Current();
    /// Whether `Current` found a file that it had to ignore.
    static bool Ignored();
    static bool IsDebugCodeForm(std::string_view code);
};
