/*
 * Runs the platform on the desktop host, which answers Java calls itself: videos become a card
 * over the game, and ratings, shares and interstitials are answered without a device. The
 * constructor installs the host and starts the platform, and each test then acts through pointer,
 * key or publisher calls and reads ran. Addresses the host would open are collected in opened
 * instead.
 */
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "platform/ads/ads_modify.h"
#include "platform/ads/pradd_ad_aggregate.h"
#include "platform/host/desktop_host.h"
#include "platform/publisher/tolvik_sdk.h"
#include "platform_test.h"

using testing::ElementsAre;

class DesktopHostTest : public PlatformTest {
protected:
    DesktopHostTest() {
        // A marker for the logging test, set before the start so that anything logged during
        // startup is caught too.
        Settings::Current().Ads.AndroidAppKey = "SECRET";
        Settings::Current().Publisher.AndroidAnalyticsKey = "SECRET";
        JavaHost::Install<DesktopHost>([this](const std::string& address) { opened.push_back(address); });
        StartPlatform();
    }

    void ShowVideo() { AdsModify::ShowRewardVideo(VideoPlacement::Vip, Action("reward"), Action("skip")); }

    void Tap(Vec2 position) {
        InputFeed::PointerDown(0, position);
        InputFeed::PointerUp(0, position);
        Step(2);
    }

    std::vector<std::string> opened;
};

TEST_F(DesktopHostTest, TheGameHoldsStillBehindAVideoThatRewardsOnce) {
    // The button fills the page, so a tap at (5, 5) reaches it unless something above takes the
    // tap.
    AddWidget<Button>(Canvas::Create("Page", 1000).Object(), "Behind", Place::Fill()).OnClick.Add(Action("click, "));
    ShowVideo();
    // A change of speed made behind the video must not start the clock, yet must hold once it has
    // gone, as the Delta check shows.
    Time::SetScale(0.5f);
    Tap({5, 5});
    Run(2.8f);
    EXPECT_EQ(ran, "");
    EXPECT_EQ(Time::Now(), 0);

    Run(1);
    Tap({5, 5});
    // One reward and one click: the tap made during the video was swallowed, not kept for later.
    EXPECT_EQ(ran, "rewardclick, ");
    EXPECT_FLOAT_EQ(Time::Delta(), Time::RealDelta / 2);
    EXPECT_FALSE(Scene::FindObject("VideoCard"));
}

TEST_F(DesktopHostTest, TheButtonAndTheBackKeySkip) {
    ShowVideo();
    Run(1);
    Tap(Pointers::ScreenCenter(Scene::FindObject("VideoCard")->FindInChildren<Button>()->Object()));
    Run(0.5f);
    EXPECT_EQ(ran, "skip");

    ShowVideo();
    InputFeed::KeyDown(Key::Back);
    Step();
    EXPECT_FALSE(Input::KeyDown(Key::Back)) << "The page behind the card would close";
    // Four seconds outlast the video, so a reward still pending after the skip would show in ran.
    Run(4);
    EXPECT_EQ(ran, "skipskip");
    EXPECT_TRUE(Input::KeyHeld(Key::Back));
}

TEST_F(DesktopHostTest, AnswersInterstitialsSharesAndRatings) {
    PraddAdAggregate::instance->GateInterstitial(Action("go on, "));
    Step();
    EXPECT_EQ(ran, "go on, ");

    const TempFolder folder;
    // The picture does not exist yet. The share waits for it while the rating, asked for later, is
    // answered first.
    TolvikSDK::instance->share(Action("shared"), folder.Path() + "/share.png");
    TolvikSDK::instance->appraise(Action("rated, "));
    Run(1);
    EXPECT_EQ(ran, "go on, rated, ");
    WriteFile(folder.Path() + "/share.png", "picture");
    Run(1);
    EXPECT_EQ(ran, "go on, rated, shared");

    JavaHost::Current().Call({JavaCall::Activity,
                              "Tolvik_toolAppraise",
                              {"https://store.example", "TolvikSDK", "AppraiseCompleteCallback"}});
    EXPECT_THAT(opened, ElementsAre("https://store.example"));
}

TEST_F(DesktopHostTest, LogsAnalyticsButNoKeys) {
    TolvikSDK::instance->TTeventUpdateLevel(7);
    // Finding the event proves that logging works; without it, the absence of the key would prove
    // nothing.
    EXPECT_EQ(TimesLogged("Tolvik_TTeventUpdateLevel 7"), 1);
    EXPECT_EQ(TimesLogged("SECRET"), 0);
}
