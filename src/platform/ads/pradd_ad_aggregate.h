// The game's face of the ad library on the Java side: banners, interstitials, rewarded videos and the daily splash.
// The game asks for videos through `AdsModify`, and for interstitials through `GateInterstitial`.
#pragma once

#include "engine/core/signal.h"
#include "framework/config/settings.h"
#include "platform/host/java_host.h"

class PraddAdAggregate : public Component, public JavaReceiver {
public:
    static constexpr const char* BannerZone = "banner";
    static constexpr const char* InterstitialZone = "插屏";

    static inline Handle<PraddAdAggregate> instance;

    Signal<> kRefreshRemoteConfigSucccessEvent;
    /// With the error's message.
    Signal<std::string> kRefreshRemoteConfigFailedEvent;
    /// With the zone's name.
    Signal<std::string> kAdDisplayEvent, kAdDisplayErrorEvent, kAdRequestEvent, kAdCompleteEvent, kAdSkippedEvent,
        kAdReceivedEvent, kAdFailToReceiveEvent, kAdClickEvent;

    /// Whether the player has ever been shown an interstitial. Only such a player sees the splash.
    static bool IsVideoLessUser();
    static void SetIsVideoLessUser(bool value);

    void Init();
    void RefreshRemoteConfigs(const std::vector<PraddAGAdZoneType>& zoneTypes);

    void InitBanner(const std::string& zoneName) { Call("initBanner", zoneName); }
    void ShowBanner(const std::string& zoneName) { Call("showBannner", zoneName); }
    void HideBanner(const std::string& zoneName) { Call("hideBanner", zoneName); }
    void SetBannerAutoRefresh(const std::string& zoneName, bool autoRefresh);
    void BannerManualRefresh(const std::string& zoneName) { Call("bannerManualRefresh", zoneName); }

    void InitInterstitial(const std::string& zoneName) { Call("initInterstitial", zoneName); }
    bool IsInterstitialAvaliable(const std::string& zoneName);
    /// `complete` runs once, however the interstitial ends. There are none on the day of a splash.
    void ShowInterstitial(const Delegate<>& complete, const std::string& zoneName);
    /// Puts an interstitial before `continuation`, unless none is ready or the player has lately watched a video.
    void GateInterstitial(const Delegate<>& continuation);

    void InitVideo(const std::string& zoneName) { Call("initVideo", zoneName); }
    /// Without a name: whether any placement has one.
    bool IsVideoAvaliable(const std::string& zoneName = "");
    /// Without a name it takes the first placement that is ready; if none is, neither action runs. A video that fails
    /// counts as skipped. The game is muted while it plays.
    void ShowVideo(const Delegate<>& complete, const Delegate<>& skipped, const std::string& zoneName = "");

    // Native ads and splash zones are not served.
    void InitNative(const std::string& /*zoneName*/) {}
    bool IsNativeAvaliable(const std::string& /*zoneName*/) const { return JavaHost::Current().Development; }
    std::string GetNativeImageUrl(const std::string& /*zoneName*/) const { return {}; }
    std::string GetNativeTitle(const std::string& /*zoneName*/) const { return {}; }
    std::string GetNativeDesc(const std::string& /*zoneName*/) const { return {}; }
    void NativeReportClick(const std::string& /*zoneName*/) {}
    void NativeReportDisplay(const std::string& /*zoneName*/) {}
    void ShowSplashWithZoneName(const std::string& /*zoneName*/) {}

    void OnJavaMessage(std::string_view method, const std::string& text) override;

protected:
    void Wake() override;

private:
    /// The last interstitial or video that was asked for.
    struct Request {
        std::string zoneName;
        Delegate<> adCompleteCallback, adSkippedCallback;
    };

    bool Call(std::string method, const std::string& zoneName);
    bool CallWith(std::string method, decltype(JavaCall::arguments) arguments);
    void ShowDailySplash();
    Routine RefreshWhenReachable();
    void PrepareZones();
    std::optional<std::string> FirstReadyPlacement();
    void EndRequest(bool completed);

    AdSettings settings = Settings::Current().Ads;
    /// The day of the start: a run that passes midnight keeps it.
    std::string nowDayStr;
    Request pending;
    /// Set while a video plays.
    std::optional<bool> mutedBeforeVideo;
};
