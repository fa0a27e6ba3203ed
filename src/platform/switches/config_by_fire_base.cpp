/*
 * Applies the saved region on waking, then asks the remote configuration for the switches. The
 * answers arrive through callbacks, so until then the saved or default values hold.
 */
#include "platform/switches/config_by_fire_base.h"

#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/saved_record.h"
#include "framework/config/remote_config.h"

namespace {

constexpr const char* LockModeKey = "Lock_Mode";
constexpr const char* RegionKey = "Region";

} // namespace

void ConfigByFireBase::OnAwake() {
    _isHasKey = Saved::ReadInt(LockModeKey) == 1;
    // A region learned in an earlier run counts at once, before the remote answer.
    if (Saved::ReadText(RegionKey) == "USA")
        GameData::SetRegion("USA");
    GamePlayState::Instance().TypeGame = TypeGame::CombatPower;
    RequestSwitches();
}

void ConfigByFireBase::RequestSwitches() {
    // Binds each action to this object, be it a lambda or a member function.
    const auto ask = [this](const char* key, auto action) { RemoteConfig::GetStringAsync(key, {this, action}); };
    Log::Info("Found: Start found");
    ask("switch_mode", [this](const std::string& mode) {
        _switchMode = mode;
        Log::Info("Found: switch_mode{}", mode);
    });
    ask("Region", &ConfigByFireBase::OnRegion);
    ask("switch_mode", [this](const std::string& mode) { _switchMode = mode; });
    ask("USADependence", [](const std::string& value) { USADependence = value; });
    _isHasKey = true;
}

void ConfigByFireBase::OnRegion(const std::string& region) {
    // Only "USA" is stored and applied. Another answer is just logged, and a saved "USA" stays.
    if (region == "USA") {
        Saved::WriteText(RegionKey, region);
        GameData::SetRegion("USA");
    }
    Log::Info("Found: Region{}", region);
}

void ConfigByFireBase::SetData() {
    if (!_isHasKey)
        Saved::WriteInt(LockModeKey, 1);
}
