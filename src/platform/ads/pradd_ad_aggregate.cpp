/*
 * Passes the game's ad requests to a Java bridge and turns the bridge's messages back into signals
 * and callbacks. Wake registers the app and adapters, then asks for remote configs once the
 * network is up; their success message prepares the zones. ShowInterstitial and ShowVideo store
 * the caller's actions in pending, and EndRequest, reached through OnJavaMessage or at once in
 * development, runs one of them. There is one pending slot, so a new request replaces the last.
 */
#include "platform/ads/pradd_ad_aggregate.h"

#include "data/timers/count_down_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/storage/preferences.h"
#include "framework/utilities/networks.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view SplashDayKey = "first_date";
constexpr std::string_view SplashShownKey = "show_splash";
constexpr std::string_view VideoLessUserKey = "is_video_less_user";

std::string ClassName(const std::string& package, const std::string& name) {
    return package.empty() ? name : package + "." + name;
}

} // namespace

void PraddAdAggregate::Wake() {
    Object().KeepAcrossScenes();
    instance = this;
    // The day must be set before ShowDailySplash, which compares it with the stored one.
    nowDayStr = FormatValue(Calendar::Now(), "yy-MM-dd");
    if (std::ranges::count(settings.ConfigZoneTypes, PraddAGAdZoneType::Splash) > 0 &&
        JavaHost::Current().OnAndroid() && IsVideoLessUser())
        ShowDailySplash();
    // Listening starts before the refresh is asked for, so its success cannot be missed.
    kRefreshRemoteConfigSucccessEvent.Add(this, &PraddAdAggregate::PrepareZones);
    Init();
    StartRoutine(RefreshWhenReachable());
}

// At most once a day, and never on two starts in a row.
void PraddAdAggregate::ShowDailySplash() {
    const bool due = Preferences::GetString(SplashDayKey) != nowDayStr && Preferences::GetInt(SplashShownKey) == 0;
    // The flag is written on both paths. After a start that showed the splash, the next one finds
    // 1, shows nothing and resets it to 0, so the one after that may show it again if the day is
    // new.
    Preferences::SetInt(SplashShownKey, due ? 1 : 0);
    if (!due)
        return;
    JavaHost::Current().Call({ClassName(settings.SplashPackage, "SplashActivity"),
                              "initActivity",
                              {JavaCall::Activity, settings.AndroidAppKey, settings.MainActivityClass}});
    // ShowInterstitial reads this day too, and shows no interstitial while it matches.
    Preferences::SetString(SplashDayKey, nowDayStr);
}

bool PraddAdAggregate::IsVideoLessUser() {
    return Preferences::GetInt(VideoLessUserKey) == 1;
}

void PraddAdAggregate::SetIsVideoLessUser(bool value) {
    Preferences::SetInt(VideoLessUserKey, value ? 1 : 0);
}

void PraddAdAggregate::Init() {
    const DevicePlatform platform = JavaHost::Current().Platform;
    const std::string appKey = platform == DevicePlatform::Android ? settings.AndroidAppKey
                               : platform == DevicePlatform::IOS   ? settings.IosAppKey
                                                                   : "";
    CallWith("init", {appKey, Object().Name});

    std::vector<std::string> adapters;
    for (const char* adapter : {"PraddAGAdPlatformTencent", "PraddAGAdPlatformCommonApi", "PraddAGAdPlatformTouTiao",
                                "PraddAGAdPlatformNativeTencent"})
        adapters.push_back(ClassName(settings.AdapterPackage, adapter));
    CallWith("registerClasses", {fmt::to_string(fmt::join(adapters, ","))});
}

Routine PraddAdAggregate::RefreshWhenReachable() {
    while (!Networks::IsInternetConnection())
        co_await Seconds(1);
    RefreshRemoteConfigs(settings.ConfigZoneTypes);
}

void PraddAdAggregate::RefreshRemoteConfigs(const std::vector<PraddAGAdZoneType>& zoneTypes) {
    std::string numbers;
    // Zone types valued 1 and 3 would be sent as 1,3.
    for (const PraddAGAdZoneType type : zoneTypes)
        numbers += (numbers.empty() ? "" : ",") + std::to_string(int(type));
    CallWith("refreshRemoteConfigs", {numbers});
}

// Runs at each success message for the configs. Every video placement is prepared, not just the
// first, so that FirstReadyPlacement has a choice. A type without a case here throws
// std::out_of_range.
void PraddAdAggregate::PrepareZones() {
    for (const PraddAGAdZoneType type : settings.ConfigZoneTypes) {
        switch (type) {
        case PraddAGAdZoneType::Banner:
            InitBanner(BannerZone);
            break;
        case PraddAGAdZoneType::Interstitial:
            InitInterstitial(InterstitialZone);
            break;
        case PraddAGAdZoneType::Video:
            for (const std::string& placement : settings.VideoPlacements)
                InitVideo(placement);
            break;
        case PraddAGAdZoneType::Splash:
        case PraddAGAdZoneType::Native:
            break;
        default:
            throw std::out_of_range(fmt::format("There is no ad zone type {}", int(type)));
        }
    }
}

void PraddAdAggregate::SetBannerAutoRefresh(const std::string& zoneName, bool autoRefresh) {
    CallWith("setBannerAutoRefresh", {zoneName, autoRefresh});
}

bool PraddAdAggregate::IsInterstitialAvaliable(const std::string& zoneName) {
    return JavaHost::Current().Development || Call("isInterstitialAvalible", zoneName);
}

void PraddAdAggregate::ShowInterstitial(const Delegate<>& complete, const std::string& zoneName) {
    // Both outcomes run the same action, so the game goes on however the ad ends. The request is
    // stored before the bridge is called, so that an early answer finds it.
    pending = {zoneName, complete, complete};
    if (!JavaHost::Current().Development && Preferences::GetString(SplashDayKey) != nowDayStr) {
        Call("showInterstitial", zoneName);
        return;
    }
    EndRequest(true);
    Log::Warning("显示插屏！");
}

void PraddAdAggregate::GateInterstitial(const Delegate<>& continuation) {
    if (IsInterstitialAvaliable(InterstitialZone) && CountDownController::Instance().CountDownVideoLess->Done()) {
        // This mark lets Wake show the daily splash on later starts.
        SetIsVideoLessUser(true);
        ShowInterstitial(continuation, InterstitialZone);
    } else {
        // The continuation still runs when no ad is shown, so callers need no second path.
        continuation();
    }
}

bool PraddAdAggregate::IsVideoAvaliable(const std::string& zoneName) {
    if (JavaHost::Current().Development)
        return true;
    return zoneName.empty() ? FirstReadyPlacement().has_value() : Call("isVideoAvalible", zoneName);
}

std::optional<std::string> PraddAdAggregate::FirstReadyPlacement() {
    for (const std::string& placement : settings.VideoPlacements)
        if (Call("isVideoAvalible", placement))
            return placement;
    return std::nullopt;
}

void PraddAdAggregate::ShowVideo(const Delegate<>& complete, const Delegate<>& skipped, const std::string& zoneName) {
    if (JavaHost::Current().Development) {
        pending = {zoneName, complete, skipped};
        EndRequest(true);
        Log::Warning("播放视频！");
    } else if (const auto zone = zoneName.empty() ? FirstReadyPlacement() : zoneName) {
        pending = {*zone, complete, skipped};
        // A state already saved is kept. If the sound was on and a second video starts before the
        // first has ended, Muted would now say true, and saving that would leave the game silent
        // afterwards.
        mutedBeforeVideo = mutedBeforeVideo.value_or(Audio::Muted());
        Audio::SetMuted(true);
        Call("showVideo", *zone);
    } else {
        // Clearing the slot keeps a late message from running an older caller's action.
        pending = {};
    }
}

// The request is settled before the caller's action runs, because that may ask for the next ad; the sound comes back
// after it, also when it fails, unless it started another video, which then keeps the state to give back.
void PraddAdAggregate::EndRequest(bool completed) {
    const Request ended = std::exchange(pending, {});
    struct RestoreSound {
        PraddAdAggregate& ads;
        std::optional<bool> muted;
        // Suppose the sound was on, so muted holds false. If the callback starts a video, that one
        // saves true, as the sound is still off, and this puts false in its place. When no video
        // had saved a state, muted is empty and nothing changes.
        ~RestoreSound() {
            if (!muted)
                return;
            if (ads.mutedBeforeVideo)
                ads.mutedBeforeVideo = muted;
            else
                Audio::SetMuted(*muted);
        }
    } restore{*this, std::exchange(mutedBeforeVideo, {})};
    (completed ? ended.adCompleteCallback : ended.adSkippedCallback)();
}

void PraddAdAggregate::OnJavaMessage(std::string_view method, const std::string& text) {
    const std::pair<std::string_view, Signal<std::string>*> events[] = {
        {"OnRefreshRemoteConfigFailed", &kRefreshRemoteConfigFailedEvent},
        {"OnAdDisplay", &kAdDisplayEvent},
        {"onAdDisplayError", &kAdDisplayErrorEvent},
        {"OnAdRequest", &kAdRequestEvent},
        {"onAdComplete", &kAdCompleteEvent},
        {"onAdSkipped", &kAdSkippedEvent},
        {"OnAdReceived", &kAdReceivedEvent},
        {"OnFailToReceiveAd", &kAdFailToReceiveEvent},
        {"OnAdClicked", &kAdClickEvent},
    };
    // These signals are raised before the pending request ends, so listeners hear of the ad before
    // the caller's action runs.
    for (const auto& [name, event] : events)
        if (name == method)
            event->Raise(text);

    // A display error ends the request only when it names the pending zone, so a failure in
    // another zone does not end a video.
    if (method == "OnRefreshRemoteConfigSucccess")
        kRefreshRemoteConfigSucccessEvent.Raise();
    else if (method == "onAdComplete")
        EndRequest(true);
    else if (method == "onAdSkipped" || (method == "onAdDisplayError" && text == pending.zoneName))
        EndRequest(false);
}

bool PraddAdAggregate::Call(std::string method, const std::string& zoneName) {
    return CallWith(std::move(method), {zoneName});
}

bool PraddAdAggregate::CallWith(std::string method, decltype(JavaCall::arguments) arguments) {
    // In development no call reaches the host and the result is false, which is why the
    // availability checks test Development first.
    JavaHost& host = JavaHost::Current();
    return !host.Development &&
           host.Call({ClassName(settings.BridgePackage, "PraddAGBridge"), std::move(method), std::move(arguments)});
}
