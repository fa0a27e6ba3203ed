// What the player owns besides currencies and craft: cards, chests, pumpkins, candy and tickets.
// The caller saves a change, except where it says "saves".
#pragma once

#include "data/cards/player_card.h"
#include "data/item_showable.h"

struct PlayerTreasure {
    /// Openings since this kind of chest last gave its target card.
    int time = 0;
    /// Chests held.
    int num = 0;

    void Fields(Archive& archive);
};

class Inventory {
public:
    /// Without the equipped one.
    std::vector<PlayerCard> Cards;
    /// The pumpkins, by `HalloweenItemType`.
    std::vector<int> HalloweenItems = std::vector<int>(HalloweenItemTypeCount);
    int Candies = 0;
    /// By `TreasureType`. A new player has one chest.
    std::vector<PlayerTreasure> Treasures{{.num = 1}, {}, {}};
    int firstTimeOpenBox = 0;
    int DailyChallengeExTicket = 0;

    // These three tell `DataSignals::OnCardsChanged`.
    void AddCard(const PlayerCard& card);
    void RemoveCard(int index);
    void RemoveCard(std::vector<int> indexes);
    /// -1 leaves out, or selects, none.
    ItemShowList GetAllCard(int exceptIndex, int selectedIndex) const;
    /// Gives every card its favourite slots, and saves.
    void GetFavoriteIndex();

    void AddHalloweenItem(int kind, int number);
    bool IsEnoughPumpkin(int kind, int number) const { return HalloweenItems.at(kind) >= number; }
    bool UseHalloweenItem(int kind, int number);
    void AddCandy(int number);
    bool UseCandy(int number);

    void AddTreasure(int kind, int number);
    /// The first time, starts the free chest's timer and saves.
    void FirstTimeOpenBox();

    /// Both save.
    void AddExTicket(int number);
    bool UseExTicket(int number);

    void LoadData();
    void SaveData() const;
    void Fields(Archive& archive);

private:
    void FitToTables();

    std::string currentVer;
};
