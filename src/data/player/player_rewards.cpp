// The player's items, and the granting of every kind of reward.
#include "data/cards/card_data.h"
#include "data/data_signals.h"
#include "data/game_data.h"
#include "data/saturate.h"

void PlayerInfo::SetCard(const PlayerCard& value) {
    card = value;
    DataSignals::OnCardsChanged->Raise();
}

std::shared_ptr<CardInfo> PlayerInfo::GetCardInfo() const {
    // -1 stands where `Inventory::GetAllCard` passes a place in `Cards`, because the equipped card
    // is not in that list.
    return CardData::Instance()->GetInfo(card, -1);
}

int PlayerInfo::GetNumberItem(int index) const {
    return HasIndex(numberItem, index) ? numberItem[index] : -1;
}

bool PlayerInfo::UseItem(int index, bool isRecycleInBB) {
    // An unknown item fails even when it is recycled or `DebugTest` is set.
    if (!HasIndex(numberItem, index))
        return false;
    // These cases take nothing from the stock. A recycled item succeeds whatever is held, and an
    // empty stock succeeds only under `DebugTest`. With items in stock, `DebugTest` still uses one
    // up.
    if (numberItem[index] <= 0 || isRecycleInBB)
        return isRecycleInBB || DebugTest;
    --numberItem[index];
    SaveData();
    return true;
}

void PlayerInfo::AddItem(int index, int number) {
    if (!HasIndex(numberItem, index))
        return;
    Accumulate(numberItem[index], number);
    SaveData();
    DataSignals::NotifyStorage(AllRewardType::IngameItem, index);
}

// `BackupData::EarnEndlessReward` calls this for one type after another and saves when all are
// paid.
void PlayerInfo::AddEndlessReward(EndlessRewardType type, int number, int itemIndex) {
    if (type == EndlessRewardType::Coin || type == EndlessRewardType::Gem) {
        const bool isCoin = type == EndlessRewardType::Coin;
        // `Credit` leaves the record unsaved, where `AddGold` and `AddGem` would save it for each
        // reward.
        Credit(isCoin ? CurrencyType::Coin : CurrencyType::Gem, number, ChangeCurrencyArea::Endless, "");
        DataSignals::OnCurrencyMoved->Raise(isCoin ? AllRewardType::Coin : AllRewardType::Gem, number);
    } else if (HasIndex(numberItem, itemIndex)) {
        Accumulate(numberItem[itemIndex], number);
        DataSignals::NotifyStorage(AllRewardType::IngameItem, itemIndex);
    }
}

void PlayerInfo::AddEndlessSkipItem(int itemId, int number) {
    Accumulate(endless.SkipItemNumber.at(itemId), number);
    SaveData();
    DataSignals::NotifyStorage(AllRewardType::SkipEndless, itemId);
}

void PlayerInfo::UseEndlessSkipItem(int itemId, int number) {
    int& held = endless.SkipItemNumber.at(itemId);
    held = SaturatingSubtract(held, number);
    SaveData();
}

// Passes each kind of reward on to the part of the data that holds it. Coins, gems, fuel, items
// and skip items are saved by the methods called here, while `Card` and `None` grant nothing.
void PlayerInfo::GetAllRewardType(AllRewardType type, int extendId, int number, ChangeCurrencyArea area) {
    Inventory& inventory = GameData::Instance().Inventory;
    AircraftData& aircraft = GameData::Instance().CurrentAircraftData;
    switch (type) {
    case AllRewardType::Coin:
        AddGold(number, area);
        break;
    case AllRewardType::Gem:
        AddGem(number, area);
        break;
    case AllRewardType::Fuel:
        AddFuel(number);
        break;
    case AllRewardType::Box:
        // `AddTreasure` changes only the inventory in memory, so the save must follow. The same
        // holds for candy and pumpkins, but not for tickets, since `AddExTicket` saves by itself.
        inventory.AddTreasure(extendId, number);
        inventory.SaveData();
        break;
    case AllRewardType::Candy:
        inventory.AddCandy(number);
        inventory.SaveData();
        break;
    case AllRewardType::IngameItem:
        AddItem(extendId, number);
        break;
    case AllRewardType::SkipEndless:
        AddEndlessSkipItem(extendId, number);
        break;
    case AllRewardType::Ship:
    case AllRewardType::Drone:
        // `number` plays no part here: `extendId` alone picks the ship or drone.
        aircraft.Buy(type == AllRewardType::Ship, extendId, true);
        DataSignals::OnAircraftGranted->Raise();
        break;
    case AllRewardType::Pumpkin:
        inventory.AddHalloweenItem(extendId, number);
        inventory.SaveData();
        break;
    case AllRewardType::DailyChallengeTicket:
        inventory.AddExTicket(number);
        break;
    case AllRewardType::ShipPart:
    case AllRewardType::DronePart:
        aircraft.AddAircraftPart(type == AllRewardType::ShipPart, extendId, number);
        break;
    case AllRewardType::UnlockLvl:
        // Here `number` is the level itself and not an amount to add: 7 makes the current level 7,
        // whatever it was before. A negative number changes nothing.
        if (number >= 0) {
            currentLevel = number;
            SaveData();
        }
        break;
    case AllRewardType::Card:
    case AllRewardType::None:
        break;
    }
}
