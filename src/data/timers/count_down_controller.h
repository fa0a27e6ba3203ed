// The game's shared timers, which last for the whole run. Their lengths are in the table `CountDownData`.
#pragma once

#include "data/table.h"
#include "data/timers/local_count_down.h"
#include "framework/services/mono_service.h"

struct CountDownData : Table<CountDownData> {
    static constexpr const char* Path = "CountDownData";

    /// By the timer's name, which is that of its field in `CountDownController`.
    std::map<std::string, int> Seconds;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};

class CountDownController : public MonoService<CountDownController> {
public:
    /// The only one that repeats.
    Handle<LocalCountDown> CountDownFuel;
    Handle<LocalCountDown> CountDownFree, CountDownVideo, CountDownVideoLess;
    Handle<LocalCountDown> CountDownBuyShip, CountDownBox, CountDownPacks, CountDownHalloween;
    Handle<LocalCountDown> CountDownResetMarket, CountDownResetMarketByAds, CountDownHomeRandomReward;
    Handle<LocalCountDown> CountDownFreeGold, CountDownFreeGem, CountDownFreeFuel;
    Handle<LocalCountDown> CountDownFreeTreasureBad, CountDownFreeVip, CountDownFreeCandy;

    void LoadData();

    void OnAwake() override {}

private:
    void OnAttach() override;
    void Start() override;
};

/// Marks the object that stands for the device's clock.
class CurrentTimeManager : public Component {};
