// The choices made before a battle and the counters of the running one. It lasts for the whole run and is never reset
// as a whole: the menus fill it before the battle scene loads and read it after that has gone.
#pragma once

#include "data/kinds.h"
#include "engine/core/signal.h"
#include "framework/events/game_event.h"
#include "framework/services/service.h"

namespace Brantle {

/// The balancing rule. With `CombatPower` the enemies dive faster and faster.
enum class TypeGame { Normal, CombatPower };

/// An item that arrived while no storage badge was there to hear of it.
struct NotifiItemData {
    AllRewardType typeReward = AllRewardType::Coin;
    int id = 0;

    bool operator==(const NotifiItemData&) const = default;
};

class GamePlayState : public Service<GamePlayState> {
public:
    /// As `ShipIndex` or `DroneIndex`: the craft in `CurPlayerIndex` or `CurDroneIndex`.
    static constexpr int CurrentCraft = -2;

    // Chosen before the battle.
    ::ModePlay ModePlay = ::ModePlay::Normal;
    Brantle::TypeGame TypeGame = Brantle::TypeGame::CombatPower;
    /// From 0.
    int CurrentLevelSelect = 0;
    /// A try-out from the hangar, which ends by returning there.
    bool IsTry = false;
    /// What the battle starts with. -1 is no drone, or no item.
    int ShipIndex = 0;
    int DroneIndex = 0;
    int ItemUse = 0;
    int EndlessSkipItemId = -1;
    bool IsShowAdsInStart = false;

    // The running battle.
    /// The attack has begun.
    bool IsStarting = false;
    int CurPlayerIndex = 0;
    int CurDroneIndex = 0;
    int CardId = 0;
    int Wave = 0;
    int BombCount = 0;
    bool IsRevive = false;
    int InGameScore = 0;
    Signal<> OnInGameScoreChanged;

    // What a win pays.
    int InGameCoin = 0;
    /// Ship, its parts, drone, its parts.
    std::vector<int> AircraftPart;

    std::vector<NotifiItemData> notifiItemDatas;
    bool HasNotifiItemStore = false;

    void SetInGameScore(int score);
    void AddInGameScore(int score);

    void SetActiveNotifiStore(AllRewardType type, int idItem) { notifiItemDatas.push_back({type, idItem}); }
    bool CheckNotifiReward() const { return !notifiItemDatas.empty(); }
    void ClearNotifiItemData() { notifiItemDatas.clear(); }

    void TryShip() { IsTry = true; }
    void CalculateShowAdsInStart(float percent);
    void Play() {}

private:
    friend class Common::ServiceCreator;
    GamePlayState() = default;

    void OnAwake() override {}
};

} // namespace Brantle
