// The moments at which analytics could be sent. None are: the hooks mark the places.
#pragma once

#include "data/kinds.h"
#include "engine/core/log.h"
#include "framework/events/game_event.h"
#include "platform/tracking/pref_data.h"

namespace Tracking {

enum class UserProperties { User_id, Sessions, Coin, Gem };

inline void LogIngame(int /*level*/, ModePlay /*mode*/, int /*wave*/, bool /*firstWin*/, bool /*win*/, bool /*revived*/,
                      int /*ship*/, int /*drone*/, int /*card*/, int /*item*/, int /*bomb*/) {}
inline void LogCurrency(int /*changeValue*/, CurrencyType /*currency*/, ChangeCurrencyArea /*area*/,
                        std::string_view /*detail*/) {}
inline void LogAircraft(int /*aircraftId*/, bool /*isShip*/, int /*lvl*/) {}
inline void LogRewardAds(std::string_view /*adsKey*/, bool /*watchSuccess*/) {}
inline void LogMenuButton(MenuButton /*button*/) {}
inline void TrackingUserProperty(UserProperties /*key*/, std::string_view /*value*/) {}
inline void TrackingSession(float /*totalTime*/) {}

inline void LogPercentWatchedVideoDouble(bool isWatchedVideo) {
    PrefData::TriggerPercentUsedVideoDouble(isWatchedVideo);
    Log::Info("Tracking VideoDoubleIap(percent): {}", PrefData::TrackingPercentUsedVideoDouble());
}

} // namespace Tracking
