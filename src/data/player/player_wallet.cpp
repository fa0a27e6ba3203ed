// The player's coins, gems and fuel.
#include "data/data_signals.h"
#include "data/economy/packs/pack_data.h"
#include "data/player/player_info.h"
#include "data/quests/quest_controller.h"
#include "data/saturate.h"
#include "data/timers/count_down_controller.h"
#include "framework/events/game_event.h"

void PlayerInfo::SetGold(int value) {
    gold = value;
    GameEvent::OnGoldChanged.Raise(gold);
}

void PlayerInfo::SetGem(int value) {
    gem = value;
    GameEvent::OnGemChanged.Raise(gem);
}

void PlayerInfo::SetFuel(int value) {
    fuel = value;
    GameEvent::OnFuelChanged.Raise(fuel, MaximumFuel);
}

// Only a VIP buying something that may be discounted pays less. With a Discount of 20, a price of
// 33 becomes 80 * 33 / 100 = 26.4 and is cut to 26; a price of 1 would be cut to 0, so the lower
// bound makes it 1.
int PlayerInfo::CalculateNeeded(int needed, bool canDiscount) const {
    if (!profile.IsVip || !canDiscount)
        return needed;
    return std::max(Saturate((100 - PackData::Instance()->VipPack.Discount) * float(needed) / 100), 1);
}

// A spend comes through here too, as a negative amount. Whatever is not Coin lands on the gems.
void PlayerInfo::Credit(CurrencyType currency, int amount, ChangeCurrencyArea area, const std::string& detail) {
    if (currency == CurrencyType::Coin)
        SetGold(SaturatingAdd(gold, amount));
    else
        SetGem(SaturatingAdd(gem, amount));
    DataSignals::OnLogCurrency->Raise(amount, currency, area, detail);
}

bool PlayerInfo::UseGold(int needed, ChangeCurrencyArea area, bool canDiscount, const std::string& detail) {
    const int price = CalculateNeeded(needed, canDiscount);
    // A short balance leaves everything untouched, and DebugTest alone decides the answer.
    if (gold < price)
        return DebugTest;
    const int change = SaturatingSubtract(0, price);
    Credit(CurrencyType::Coin, change, area, detail);
    // Quests hear the discounted price, as a positive count. The id of -1 lets every open
    // UseCurrency quest hear it.
    QuestController::Instance().AddAchievementProgress(QuestType::UseCurrency, -1, price, true);
    QuestController::Instance().AddMissionProgress(QuestType::UseCurrency, -1, price, true);
    SaveData();
    DataSignals::OnCurrencyMoved->Raise(AllRewardType::Coin, change);
    return true;
}

bool PlayerInfo::UseGem(int needed, ChangeCurrencyArea area, bool canDiscount, const std::string& /*detail*/) {
    const int price = CalculateNeeded(needed, canDiscount);
    if (gem < price)
        return DebugTest;
    const int change = SaturatingSubtract(0, price);
    Credit(CurrencyType::Gem, change, area, "");
    SaveData();
    DataSignals::OnCurrencyMoved->Raise(AllRewardType::Gem, change);
    return true;
}

bool PlayerInfo::UseFuel(int needed) {
    if (fuel < needed)
        return DebugTest;
    // Must be read before SetFuel. A countdown starts only when this spend crosses the limit: with
    // a MaximumFuel of 5, going from 5 to 4 starts one, while 7 to 6 and 4 to 3 do not.
    const bool wasFull = fuel >= MaximumFuel;
    SetFuel(SaturatingSubtract(fuel, needed));
    SaveData();
    DataSignals::OnCurrencyMoved->Raise(AllRewardType::Fuel, SaturatingSubtract(0, needed));
    if (wasFull && fuel < MaximumFuel)
        CountDownController::Instance().CountDownFuel->StartCountDown(true);
    return true;
}

bool PlayerInfo::Earn(CurrencyType currency, int number, ChangeCurrencyArea area, const std::string& detail) {
    // A change of zero is neither logged, signalled nor saved, yet still counts as success.
    if (number != 0) {
        Credit(currency, number, area, detail);
        const AllRewardType kind = currency == CurrencyType::Coin ? AllRewardType::Coin : AllRewardType::Gem;
        DataSignals::OnCurrencyMoved->Raise(kind, number);
        SaveData();
    }
    return true;
}

bool PlayerInfo::AddGold(int number, ChangeCurrencyArea area, const std::string& detail) {
    return Earn(CurrencyType::Coin, number, area, detail);
}

bool PlayerInfo::AddGem(int number, ChangeCurrencyArea area, const std::string& detail) {
    return Earn(CurrencyType::Gem, number, area, detail);
}

bool PlayerInfo::AddFuel(int number) {
    if (number != 0) {
        // Not held to MaximumFuel, so a gift can lift the fuel above it.
        SetFuel(SaturatingAdd(fuel, number));
        DataSignals::OnCurrencyMoved->Raise(AllRewardType::Fuel, number);
        SaveData();
    }
    return true;
}

// Adds one unit and asks for the next countdown until the fuel is full. Fuel already at or above
// the limit is left as it is, and the chain ends there.
void PlayerInfo::FuelRecovery() {
    if (fuel < MaximumFuel)
        SetFuel(fuel + 1);
    SaveData();
    if (fuel < MaximumFuel)
        CountDownController::Instance().CountDownFuel->StartCountDown(true);
}
