/*
 * Follows the player's fuel countdown and writes its remaining time into a label. The component
 * subscribes once the countdown exists; ticks then rewrite the text, and state changes show or
 * hide the label.
 */
#include "economy/shop/fuel_count_down_show.h"

#include "data/game_data.h"
#include "data/timers/count_down_controller.h"
#include "engine/scene/routine.h"

bool FuelCountDownShow::Refilling() {
    return GameData::Instance().PlayerInfo.Fuel() < PlayerInfo::MaximumFuel;
}

Routine FuelCountDownShow::Attach() {
    while (!CountDownController::Instance().CountDownFuel)
        co_await Seconds(0.05f);
    LocalCountDown& fuel = *CountDownController::Instance().CountDownFuel;
    // One of each for this owner, however often the counter is shown.
    fuel.OnTick.Add(this, &FuelCountDownShow::OnTick);
    fuel.OnStateChanged.Add(this, &FuelCountDownShow::OnStateChanged);
    TimeShow->Object().SetActive(Refilling());
    // Fills the label at once instead of waiting for the next tick.
    OnTick();
}

void FuelCountDownShow::OnTick() {
    TimeShow->SetText(Refilling() ? CountDownController::Instance().CountDownFuel->GetTime() : "");
}

void FuelCountDownShow::OnStateChanged() {
    TimeShow->Object().SetActive(Refilling());
    TimeShow->SetText("");
}
