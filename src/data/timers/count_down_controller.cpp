/*
 * Creates the game's shared countdowns from one list and passes the ends of the fuel timer on to
 * the player. The list pairs each timer's name with its field, and the table check, the creation
 * and the loading all walk it. OnAttach must fill the handles before Start uses the fuel timer.
 * The name is both the key in the table and the name of the child object, from which the timer
 * forms its save keys.
 */
#include "data/timers/count_down_controller.h"

#include "data/check.h"
#include "data/game_data.h"

namespace {

// The member pointer lets one loop set or read a different handle for each name.
struct NamedTimer {
    const char* name;
    Handle<LocalCountDown> CountDownController::*field;
};

/// In the order in which they load.
constexpr std::array<NamedTimer, 17> Timers{{
    {"CountDownVideo", &CountDownController::CountDownVideo},
    {"CountDownFree", &CountDownController::CountDownFree},
    {"CountDownFuel", &CountDownController::CountDownFuel},
    {"CountDownBuyShip", &CountDownController::CountDownBuyShip},
    {"CountDownFreeGold", &CountDownController::CountDownFreeGold},
    {"CountDownFreeGem", &CountDownController::CountDownFreeGem},
    {"CountDownFreeFuel", &CountDownController::CountDownFreeFuel},
    {"CountDownBox", &CountDownController::CountDownBox},
    {"CountDownPacks", &CountDownController::CountDownPacks},
    {"CountDownHalloween", &CountDownController::CountDownHalloween},
    {"CountDownResetMarket", &CountDownController::CountDownResetMarket},
    {"CountDownResetMarketByAds", &CountDownController::CountDownResetMarketByAds},
    {"CountDownHomeRandomReward", &CountDownController::CountDownHomeRandomReward},
    {"CountDownFreeTreasureBad", &CountDownController::CountDownFreeTreasureBad},
    {"CountDownFreeVip", &CountDownController::CountDownFreeVip},
    {"CountDownFreeCandy", &CountDownController::CountDownFreeCandy},
    {"CountDownVideoLess", &CountDownController::CountDownVideoLess},
}};

} // namespace

void CountDownData::Fields(Archive& archive) {
    archive("Seconds", Seconds);
}

void CountDownData::Check(TableCheck& check) const {
    // Together with the exact row count, the lookups below also rule out unknown names.
    check.ExpectRows("Seconds", Seconds, Timers.size());
    // A timer of one second ends as it starts.
    for (const NamedTimer& timer : Timers)
        check.Expect(Seconds.contains(timer.name) && Seconds.at(timer.name) > 1, "{} needs a length above 1",
                     timer.name);
}

void CountDownController::OnAttach() {
    const auto lengths = CountDownData::Instance();
    for (const auto& [name, field] : Timers) {
        const bool repeats = field == &CountDownController::CountDownFuel;
        // Changing a name would leave the time saved under the old one behind.
        this->*field = Object().AddChild(name).Add<LocalCountDown>(lengths->Seconds.at(name), repeats);
    }
}

void CountDownController::LoadData() {
    // A handle that is still empty is passed over.
    for (const NamedTimer& timer : Timers)
        if (this->*timer.field)
            (this->*timer.field)->LoadData();
}

void CountDownController::Start() {
    // Comes first, since the fuel compared below belongs to the loaded data.
    GameData::Instance().CurrentLoad();
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    CountDownFuel->OnComplete.Add(this, [&player] { player.FuelRecovery(); });
    // With a second or less left, the period has just ended unheard.
    if (CountDownFuel->Done() && player.Fuel() < PlayerInfo::MaximumFuel)
        player.FuelRecovery();
}
