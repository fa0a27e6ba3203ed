/*
 * Reads and writes the player's counters under text keys in the save. A counter that is kept per
 * level, advertisement or button gets its own key from KeyOf, and Increment raises it by one with
 * a read and a write. The two totals are instead overwritten with the value that the caller has
 * worked out.
 */
#include "platform/tracking/pref_data.h"

#include "data/saturate.h"
#include "data/saved_record.h"
#include "engine/core/format.h"
#include "framework/prefs/sercure_player_prefs.h"

namespace PrefData {
namespace {

// Level 12 of TrackingPlayedTimes gives "TrackingPlayedTimes_12". Saved counts are found by this
// form, so changing it would orphan them.
std::string KeyOf(std::string_view counter, const FormatArgument& suffix) {
    return Format("{0}_{1}", counter, suffix);
}

// The sum saturates: a counter at the largest int stays there and does not wrap to a negative.
void Increment(const std::string& key) {
    Saved::WriteInt(key, SaturatingAdd(Saved::ReadInt(key), 1));
}

} // namespace

bool TrackingFirstWin(int level) {
    return Saved::ReadInt(KeyOf(Key::TrackingFirstWin, level)) == 1;
}

void TriggerFirstWin(int level) {
    Saved::WriteInt(KeyOf(Key::TrackingFirstWin, level), 1);
}

int TrackingPlayedTimes(int level) {
    return Saved::ReadInt(KeyOf(Key::TrackingPlayedTimes, level));
}

void TriggerLevelPlayed(int level) {
    Increment(KeyOf(Key::TrackingPlayedTimes, level));
}

float TrackingPlayTotalTime() {
    return Saved::ReadFloat(Key::TrackingPlayTotalTime);
}

void SetTrackingPlayTotalTime(float seconds) {
    SercurePlayerPrefs::SetFloat(Key::TrackingPlayTotalTime, seconds);
}

int TrackingAdsWatchedTotalTimes() {
    return Saved::ReadInt(Key::TrackingAdsWatchedTotalTimes);
}

void SetTrackingAdsWatchedTotalTimes(int times) {
    Saved::WriteInt(Key::TrackingAdsWatchedTotalTimes, times);
}

int TrackingAdsWatchedTimes(std::string_view adsKey) {
    return Saved::ReadInt(KeyOf(Key::TrackingAdsWatchedTimes, adsKey));
}

void TriggerAdsWatched(std::string_view adsKey) {
    Increment(KeyOf(Key::TrackingAdsWatchedTimes, adsKey));
}

int TrackingButtonClickedTimes(MenuButton buttonID) {
    return Saved::ReadInt(KeyOf(Key::TrackingButtonClickedTimes, buttonID));
}

void TriggerButtonClicked(MenuButton buttonId) {
    Increment(KeyOf(Key::TrackingButtonClickedTimes, buttonId));
}

// With 4 offers and 1 video this gives 25. Before the first offer it gives 0, which also avoids
// dividing by zero.
float TrackingPercentUsedVideoDouble() {
    const int offers = Saved::ReadInt(KeyOf(Key::TrackingVideoDoubleIap, "iap"));
    return offers > 0 ? float(Saved::ReadInt(KeyOf(Key::TrackingVideoDoubleIap, "video"))) * 100 / float(offers) : 0;
}

// "iap" counts every offer, taken or not, and so serves as the divisor above.
void TriggerPercentUsedVideoDouble(bool isWatchedVideo) {
    Increment(KeyOf(Key::TrackingVideoDoubleIap, "iap"));
    if (isWatchedVideo)
        Increment(KeyOf(Key::TrackingVideoDoubleIap, "video"));
}

} // namespace PrefData
