/*
 * Checks which remote region the game accepts and keeps over restarts, and how the tracking
 * counters are stored and turned into a percentage.
 */
#include "data/game_data.h"
#include "data/saved_record.h"
#include "framework/config/remote_config.h"
#include "platform/switches/config_by_fire_base.h"
#include "platform/tracking/tracking.h"
#include "platform_test.h"

using SwitchesTest = PlatformTest;
using TrackingTest = EngineTest;

TEST_F(SwitchesTest, OnlyTheUsaRegionIsTakenAndThenItStays) {
    UseDataFolder();
    // Each pair is the remote value and the region expected after that start. The saved data lives
    // on between them, so the last start still gives USA although the remote value is EU again.
    const std::pair<std::string, std::string> starts[] = {{"EU", "None"}, {"USA", "USA"}, {"EU", "USA"}};
    for (const auto& [remote, region] : starts) {
        Restart();
        RemoteConfig::AddDefault("Region", remote);
        Start();
        EXPECT_EQ(GameData::Region(), region) << remote;
        EXPECT_EQ(ConfigByFireBase::Instance().SwitchMode(), "");
    }
}

TEST_F(TrackingTest, CountsUnderKeysOfItsOwn) {
    PrefData::TriggerFirstWin(5);
    EXPECT_TRUE(PrefData::TrackingFirstWin(5));
    EXPECT_FALSE(PrefData::TrackingFirstWin(6));

    PrefData::TriggerButtonClicked(MenuButton::Shop);
    PrefData::TriggerButtonClicked(MenuButton::Shop);
    EXPECT_EQ(Saved::ReadInt("TrackingButtonClickedTimes_Shop"), 2);

    // With nothing logged yet the share must be 0, not the result of a division by zero.
    EXPECT_EQ(PrefData::TrackingPercentUsedVideoDouble(), 0);
    for (const bool watched : {true, false, false})
        Tracking::LogPercentWatchedVideoDouble(watched);
    // One watched out of three is 100 / 3, compared exactly as a float.
    EXPECT_EQ(PrefData::TrackingPercentUsedVideoDouble(), 33.333332f);
}
