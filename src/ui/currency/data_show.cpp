/*
 * Writes the current balance when enabled, then follows the matching change event until disabled.
 * Coins and gems roll to their new number, while fuel is written at once with its maximum.
 */
#include "ui/currency/data_show.h"

#include "data/game_data.h"
#include "engine/tween/tween.h"
#include "framework/events/game_event.h"

void DataShow::OnEnable() {
    if (_type == DataType::Fuel)
        return SetTxtFuel();
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    const bool coins = _type == DataType::Coin;
    (coins ? GameEvent::OnGoldChanged : GameEvent::OnGemChanged).Add(this, [this](int balance) { SetData(balance); });
    SetData(coins ? player.Gold() : player.Gem());
}

void DataShow::OnDisable() {
    // Removing from all three events spares a check of the type.
    GameEvent::OnGoldChanged.RemoveAll(this);
    GameEvent::OnGemChanged.RemoveAll(this);
    GameEvent::OnFuelChanged.RemoveAll(this);
}

void DataShow::SetTxtFuel() {
    GameEvent::OnFuelChanged.Add(this, [this](int fuel, int maximum) { SetData(fuel, maximum); });
    SetData(GameData::Instance().PlayerInfo.Fuel(), PlayerInfo::MaximumFuel);
}

void DataShow::SetData(int data) {
    // A roll still running would go on writing its older number over this one.
    Tween::KillAll(*this);
    Tween::Scramble(*this, std::to_string(data), 0.5f, [this](const std::string& text) { TextShow->SetText(text); })
        .Ease(Ease::Linear)
        .RealTime();
}

void DataShow::SetData(int data, int maxData) {
    TextShow->SetText(fmt::format("{}/{}", data, maxData));
}
