// The names of analytics events.
#pragma once

#include <string_view>

namespace APIDefine {

// The constant and its text can differ by more than style: WaveEndless is "End_Wave" and
// ReplayLevel is just "Replay". Search for the text as well as the constant when tracing an event.
// A changed text counts as a new event wherever events are grouped by name.
inline constexpr std::string_view Level = "Level_Normal";
inline constexpr std::string_view WinLevel = "Win_Level";
inline constexpr std::string_view VideoWatch = "Watch_Video";
inline constexpr std::string_view LoseLevel = "Lose_Level";
inline constexpr std::string_view FinishGame = "Finish_Game";
inline constexpr std::string_view ReplayLevel = "Replay";
inline constexpr std::string_view VideoGem = "Watch_Gem";
inline constexpr std::string_view StartLevel = "Start_Level";
inline constexpr std::string_view VideoFuel = "Watch_Fuel";
inline constexpr std::string_view LevelEndless = "Level_Endless";
// "Watch_Coin" is also the beginning of "Watch_Coin_Double", "Watch_Coin_Select" and
// "Watch_Coin_Double_Endless", so compare whole names; a match by prefix would mix these events
// up.
inline constexpr std::string_view VideoCoin = "Watch_Coin";
inline constexpr std::string_view Ship = "Ship";
inline constexpr std::string_view VideoCoinDouble = "Watch_Coin_Double";
inline constexpr std::string_view Drone = "Drone";
inline constexpr std::string_view VideoCoinInSelect = "Watch_Coin_Select";
inline constexpr std::string_view WaveEndless = "End_Wave";
inline constexpr std::string_view VideoCoinDoubleEndless = "Watch_Coin_Double_Endless";
inline constexpr std::string_view Upgrade = "Upgrade";
inline constexpr std::string_view ItemUse = "ItemUse";
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view ItemBuy = "ItemBuy";
inline constexpr std::string_view Gem = "Gem";
inline constexpr std::string_view Revive = "Revive";

} // namespace APIDefine
