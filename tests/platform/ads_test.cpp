/*
 * Checks the ad aggregate and the reward-video layer above it against a scripted Java side. A test
 * starts the platform, asks for an ad, and sends back the message Java would send when the ad
 * ends; the actions then append their names to ran. Comparing ran with the host's recorded calls
 * shows which action ran, how often and in what order. TakeCalls empties its list, so each check
 * covers what happened since the one before.
 */
#include "data/saved_record.h"
#include "engine/audio/audio.h"
#include "platform/ads/ads_modify.h"
#include "platform/ads/pradd_ad_aggregate.h"
#include "platform_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Zone = PraddAGAdZoneType;

class AdsTest : public PlatformTest {
protected:
    static PraddAdAggregate& Ads() { return *PraddAdAggregate::instance; }

    // The step after sending gives the game a frame in which to act on the message before the test
    // looks at the result.
    void Receive(const char* message, const char* zone = "") {
        host->Send("PraddAdAggregate", message, zone);
        Step();
    }

    bool StartShowsSplash(int daysLater) {
        Restart(TimeSpan::FromDays(daysLater));
        // Settings go between Restart and Start, because starting the platform is what reads the
        // key and the zones.
        Settings::Current().Ads = {.AndroidAppKey = "key", .ConfigZoneTypes = {Zone::Splash}};
        Start();
        return std::ranges::count(host->TakeCalls(), "initActivity(currentActivity, key, GameActivity)") == 1;
    }
};

TEST_F(AdsTest, WaitsForTheNetworkThenPreparesItsZones) {
    Settings::Current().Ads = {.AndroidAppKey = "android",
                               .IosAppKey = "ios",
                               .ConfigZoneTypes = {Zone::Video, Zone::Native, Zone::Banner, Zone::Interstitial},
                               .VideoPlacements = {"A", "B"},
                               .AdapterPackage = "p"};
    Start(DevicePlatform::IOS, false);
    Run(3);
    EXPECT_THAT(host->TakeCalls(),
                ElementsAre("init(ios, PraddAdAggregate)",
                            "registerClasses(p.PraddAGAdPlatformTencent,p.PraddAGAdPlatformCommonApi,"
                            "p.PraddAGAdPlatformTouTiao,p.PraddAGAdPlatformNativeTencent)"));
    // Until the network is there, only the setup calls have been made, even after three seconds.
    // The zones follow once it is reachable and the remote configuration has come.
    Networks::SetReachable(true);
    Run(3);
    Receive("OnRefreshRemoteConfigSucccess");
    EXPECT_THAT(host->TakeCalls(), ElementsAre("refreshRemoteConfigs(3,5,1,2)", "initVideo(A)", "initVideo(B)",
                                               "initBanner(banner)", "initInterstitial(插屏)"));
}

TEST_F(AdsTest, TheSplashComesAtMostDailyAndNeverTwiceRunning) {
    UseDataFolder();
    // The first start shows nothing because the player is not yet marked as one who watches few
    // videos. Once marked, a start shows the splash, and two more on the same day do not. A day
    // later it comes again, the next day's start is passed over because the last one showed it,
    // and the one after shows it.
    EXPECT_FALSE(StartShowsSplash(0));
    PraddAdAggregate::SetIsVideoLessUser(true);
    EXPECT_TRUE(StartShowsSplash(0));
    EXPECT_FALSE(StartShowsSplash(0));
    EXPECT_FALSE(StartShowsSplash(0));
    EXPECT_TRUE(StartShowsSplash(1));
    EXPECT_FALSE(StartShowsSplash(1));
    EXPECT_TRUE(StartShowsSplash(1));

    Ads().ShowInterstitial(Action("at once"), "插屏");
    EXPECT_EQ(ran, "at once");
    EXPECT_THAT(host->TakeCalls(), IsEmpty());
}

TEST_F(AdsTest, EveryEndingRunsOneActionOnceAndRestoresTheSound) {
    Start();
    const std::pair<const char*, const char*> endings[] = {
        {"onAdComplete", "reward"}, {"onAdSkipped", "skip"}, {"onAdDisplayError", "skip"}};
    // The caller's action runs first, and the sound comes back after it.
    const auto heard = [this](const char* name) {
        // Notes whether the sound is off at the moment the action runs, which proves the order and
        // not just the final state.
        return Delegate<>{&Ads(), [this, name] { ran += name + std::string(Audio::Muted() ? " muted" : " heard"); }};
    };
    for (const auto& [ending, action] : endings) {
        SCOPED_TRACE(ending);
        Ads().ShowVideo(heard("reward"), heard("skip"));
        // An ending that names another zone must not end the video, so the sound stays off.
        Receive("onAdDisplayError", "banner");
        EXPECT_TRUE(Audio::Muted());
        Receive(ending, "video");
        EXPECT_FALSE(Audio::Muted());
        // A repeated ending finds no action left; a second run would show as a second entry in
        // ran.
        Receive("onAdComplete", "video");
        EXPECT_EQ(std::exchange(ran, ""), action + std::string(" muted"));

        Ads().ShowInterstitial(Action("go on"), "插屏");
        Receive(ending, "插屏");
        Receive(ending, "插屏");
        EXPECT_EQ(std::exchange(ran, ""), "go on");
    }
}

// Nothing named "old" may ever reach ran: each request drops the actions of the one before,
// whichever kind of ad it was for.
TEST_F(AdsTest, ARequestReplacesBothActionsEvenFromWithinOne) {
    Start();
    Ads().ShowVideo(Action("old"), Action("old"));
    Ads().ShowVideo(Action("old"), Action("old"));
    Ads().ShowInterstitial({&Ads(), [&] { Ads().ShowVideo(Action("new"), {}); }}, "插屏");
    Receive("onAdSkipped", "插屏");
    // The interstitial is over, but its action has started a video, so restoring the sound now
    // would let the game be heard over it.
    EXPECT_TRUE(Audio::Muted());
    Receive("onAdComplete", "video");
    EXPECT_EQ(std::exchange(ran, ""), "new");
    EXPECT_FALSE(Audio::Muted());

    // A video asked for by a skipped one's action keeps the sound off until it ends, and then gives it back.
    Ads().ShowVideo({}, {&Ads(), [&] { Ads().ShowVideo(Action("second"), {}); }});
    Receive("onAdSkipped", "video");
    EXPECT_TRUE(Audio::Muted());
    Receive("onAdComplete", "video");
    EXPECT_EQ(ran, "second");
    EXPECT_FALSE(Audio::Muted());
}

TEST_F(AdsTest, TakesTheFirstReadyPlacementAndLeavesAMutedGameMuted) {
    Settings::Current().Ads.VideoPlacements = {"A", "B", "C"};
    Start();
    Ads().ShowVideo(Action("reward"), Action("skip"));
    EXPECT_FALSE(Audio::Muted());
    // None of A, B and C has an ad, so no video began: the sound was left on and a stray ending
    // runs neither action.
    Receive("onAdComplete");
    EXPECT_EQ(ran, "");

    host->Ready = {"B", "C"};
    Audio::SetMuted(true);
    Ads().ShowVideo({}, {});
    // B is the first placement in the configured order that is ready; A is passed over.
    EXPECT_THAT(host->TakeCalls(), Contains("showVideo(B)"));
    Receive("onAdComplete", "B");
    // The sound was already off before the video, and the ending puts back that state instead of
    // turning it on.
    EXPECT_TRUE(Audio::Muted());
}

TEST_F(AdsTest, TheDevelopmentEnvironmentCompletesAtOnceWithoutJava) {
    host = JavaHost::Install<ScriptedHost>();
    host->Development = true;
    // With no zone ready, completing at once can only come from the development setting.
    host->Ready = {};
    StartPlatform();
    Ads().GateInterstitial(Action("go on, "));
    AdsModify::ShowRewardVideo(VideoPlacement::Vip, Action("reward"));
    EXPECT_EQ(ran, "go on, reward");
    EXPECT_EQ(TimesLogged("发送VunnEvent!Id:reward,param:&rewardid=3"), 1);
    EXPECT_THAT(host->TakeCalls(), IsEmpty());
}

TEST_F(AdsTest, AWatchedVideoIsCountedReportedAndKeepsInterstitialsAway) {
    Start();
    Ads().GateInterstitial({});
    EXPECT_THAT(host->TakeCalls(), Contains("showInterstitial(插屏)"));
    // Being shown an interstitial is what marks the player here; the video watched next keeps the
    // following interstitial away.
    EXPECT_TRUE(PraddAdAggregate::IsVideoLessUser());

    AdsModify::ShowRewardVideo(VideoPlacement::Revive, Action("revive, "), Action("skip, "));
    Receive("onAdComplete", "video");
    Ads().GateInterstitial(Action("go on"));
    EXPECT_EQ(ran, "revive, go on");
    EXPECT_EQ(Saved::ReadInt("PlayVideosCount"), 1);
    // The exact list matters: a second showInterstitial would break it, so the gate must have run
    // its action directly.
    EXPECT_THAT(host->TakeCalls(), ElementsAre("Tolvik_sendVunnEvent(reward, &rewardid=6)", "showVideo(video)",
                                               "Tolvik_sendVunnEvent(rewardsuccess, &rewardid=6)"));
}

TEST_F(AdsTest, ASkippedOrRefusedVideoCountsForNothing) {
    Start();
    AdsModify::OnNotice->Add(&Ads(), [&](const std::string& notice) { ran += notice; });
    AdsModify::ShowRewardVideo(VideoPlacement::Revive, Action("revive, "), Action("skip, "));
    // Dropping the request's own calls here lets the last check cover both the skip and the
    // refusal, neither of which may report a success.
    host->TakeCalls();
    Receive("onAdSkipped", "video");

    host->Ready = {};
    AdsModify::ShowRewardVideo(VideoPlacement::Revive, Action("revive, "), Action("skip, "));
    // The first video gives "skip, ". The refused one runs neither action and adds just the
    // notice.
    EXPECT_EQ(ran, "skip, 视频还没准备好！");
    EXPECT_EQ(Saved::ReadInt("PlayVideosCount"), 0);
    EXPECT_THAT(host->TakeCalls(), IsEmpty());
}
