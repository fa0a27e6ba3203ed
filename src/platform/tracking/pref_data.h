// Counters of what the player has done, kept in the save.
#pragma once

#include <string_view>

enum class MenuButton { Level, Pet, Achievement, MaterialBag, Sword, Hero, Shop, Setting, Minimode, DailyReward, Mail };

namespace PrefData {

namespace Key {

inline constexpr const char* TrackingPlayedTimes = "TrackingPlayedTimes";
inline constexpr const char* TrackingAdsWatchedTimes = "TrackingAdsWatchedTimes";
inline constexpr const char* TrackingAdsWatchedTotalTimes = "TrackingAdsWatchedTotalTimes";
inline constexpr const char* TrackingButtonClickedTimes = "TrackingButtonClickedTimes";
inline constexpr const char* TrackingFirstWin = "TrackingFirstWin";
inline constexpr const char* TrackingPlayTotalTime = "TrackingPlayTotalTime";
inline constexpr const char* TrackingVideoDoubleIap = "TrackingVideoDoubleIap";

} // namespace Key

bool TrackingFirstWin(int level);
void TriggerFirstWin(int level);

int TrackingPlayedTimes(int level);
void TriggerLevelPlayed(int level);

float TrackingPlayTotalTime();
void SetTrackingPlayTotalTime(float seconds);

int TrackingAdsWatchedTotalTimes();
void SetTrackingAdsWatchedTotalTimes(int times);

int TrackingAdsWatchedTimes(std::string_view adsKey);
void TriggerAdsWatched(std::string_view adsKey);

int TrackingButtonClickedTimes(MenuButton buttonID);
void TriggerButtonClicked(MenuButton buttonId);

/// In how many of a hundred offers to double the coins the player took the video.
float TrackingPercentUsedVideoDouble();
void TriggerPercentUsedVideoDouble(bool isWatchedVideo);

} // namespace PrefData
