/*
 * Changes what the player owns and keeps it as one saved record. Spending goes through `Spend`,
 * which takes the whole amount or nothing, and a change of cards raises a signal. Loading reads
 * the record, repairs it in `FitToTables` and ends in `GetFavoriteIndex`, whose save also stores
 * the repairs.
 */
#include "data/player/inventory.h"

#include "data/app_version.h"
#include "data/cards/card_data.h"
#include "data/data_signals.h"
#include "data/game_data.h"
#include "data/saturate.h"
#include "data/saved_record.h"
#include "data/timers/count_down_controller.h"

namespace {

constexpr const char* Key = "Inventory";

bool Spend(int& held, int number) {
    // Too small a stock is left untouched: with 5 held, asking for 6 fails and leaves 5, while
    // asking for 5 leaves 0.
    if (held < number)
        return false;
    held = SaturatingSubtract(held, number);
    return true;
}

} // namespace

void Inventory::AddCard(const PlayerCard& card) {
    Cards.push_back(card);
    DataSignals::OnCardsChanged->Raise();
}

void Inventory::RemoveCard(int index) {
    // An index without a card is ignored and raises no signal.
    if (!HasIndex(Cards, index))
        return;
    Cards.erase(Cards.begin() + index);
    DataSignals::OnCardsChanged->Raise();
}

void Inventory::RemoveCard(std::vector<int> indexes) {
    // Erasing moves the later cards down, so the highest index must go first. For 1 and 3,
    // removing 1 first would put the card from place 4 at place 3, and the wrong one would go.
    std::ranges::sort(indexes, std::greater());
    // `unique` drops only equal neighbours, so it needs the sorted order. A repeated index would
    // otherwise remove the card that moved into the gap.
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (const int index : indexes)
        RemoveCard(index);
}

ItemShowList Inventory::GetAllCard(int exceptIndex, int selectedIndex) const {
    const auto catalogue = CardData::Instance();
    ItemShowList items;
    for (int index = 0; index < std::ssize(Cards); ++index) {
        // A card for which `GetInfo` gives nothing is left out. The index passed on is the place
        // in `Cards`, which can differ from the place in the returned list.
        if (const auto info = catalogue->GetInfo(Cards[index], index); info && index != exceptIndex) {
            info->IsSelected = index == selectedIndex;
            items.push_back(info);
        }
    }
    return items;
}

void Inventory::GetFavoriteIndex() {
    for (PlayerCard& card : Cards)
        card.IsFavorite.resize(PlayerCard::FavoriteSlots);
    SaveData();
}

void Inventory::AddHalloweenItem(int kind, int number) {
    Accumulate(HalloweenItems.at(kind), number);
}

bool Inventory::UseHalloweenItem(int kind, int number) {
    return Spend(HalloweenItems.at(kind), number);
}

void Inventory::AddCandy(int number) {
    Accumulate(Candies, number);
}

bool Inventory::UseCandy(int number) {
    return Spend(Candies, number);
}

void Inventory::AddTreasure(int kind, int number) {
    Accumulate(Treasures.at(kind).num, number);
    GameData::Instance().isAddTreasure = true;
}

void Inventory::FirstTimeOpenBox() {
    if (firstTimeOpenBox != 0)
        return;
    CountDownController::Instance().CountDownBox->StartCountDown(true);
    firstTimeOpenBox = 1;
    SaveData();
}

void Inventory::AddExTicket(int number) {
    Accumulate(DailyChallengeExTicket, number);
    SaveData();
}

bool Inventory::UseExTicket(int number) {
    if (!Spend(DailyChallengeExTicket, number))
        return false;
    SaveData();
    return true;
}

void Inventory::LoadData() {
    Saved::Load(Key, *this);
    // Set after loading, because the version is a field of the record too and a stored one would
    // overwrite it.
    currentVer = AppVersion();
    FitToTables();
    GetFavoriteIndex();
}

void Inventory::FitToTables() {
    // Runs from the back, since `RemoveCard` moves the later cards down by one. Going forwards
    // would skip the card after each dropped one.
    for (int index = int(Cards.size()) - 1; index >= 0; --index) {
        if (!Cards[index].FitToCatalogue()) {
            Log::Warning("Dropped a saved card that the catalogue lacks: {}", ToJson(Cards[index]));
            RemoveCard(index);
        }
    }
    FitCounts(HalloweenItems, HalloweenItemTypeCount);
    // An empty list gets a new player's chests, while a short one is only filled up with empty
    // entries. The test must come before `resize`, after which the list is no longer empty.
    if (Treasures.empty())
        Treasures = Inventory().Treasures;
    Treasures.resize(TreasureTypeCount);
    for (PlayerTreasure& chests : Treasures)
        chests = {std::max(chests.time, 0), std::max(chests.num, 0)};
    Candies = std::max(Candies, 0);
    DailyChallengeExTicket = std::max(DailyChallengeExTicket, 0);
}

void Inventory::SaveData() const {
    Saved::Write(Key, *this);
}

void PlayerTreasure::Fields(Archive& archive) {
    archive("time", time)("num", num);
}

void Inventory::Fields(Archive& archive) {
    archive("_currentVer", currentVer)("Cards", Cards)("HalloweenItems", HalloweenItems)("Candies", Candies);
    archive("Treasures", Treasures)("firstTimeOpenBox", firstTimeOpenBox);
    archive("DailyChallengeExTicket", DailyChallengeExTicket);
}
