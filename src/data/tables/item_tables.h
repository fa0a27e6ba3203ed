// The tables of items: pickups, the items bought before a battle, and the icons of both and of the currencies.
#pragma once

#include "data/table.h"

struct CurrencyReward {
    int Gold = 0;
    int Gem = 0;
    int Fuel = 0;

    void Fields(Archive& archive) { archive("Gold", Gold)("Gem", Gem)("Fuel", Fuel); }
};

/// The looks of a pickup: an icon in two turning rings.
struct ItemData {
    std::string Name;
    SpritePath InRotate, OutRotate, Icon;

    void Fields(Archive& archive);
};

struct ItemsData : Table<ItemsData> {
    static constexpr const char* Path = "ItemsData";
    static constexpr int FirstShipRow = 2;

    /// Power, level-up, and then one for each ship.
    std::vector<ItemData> Items;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};

/// `NumberItem` of a start item for `Cost` coins.
struct ItemPackInfo {
    std::string Description, SubDescription;
    int Cost = 0;
    int NumberItem = 0;

    void Fields(Archive& archive);
};

struct StartItemInfo {
    std::string Name;
    SpritePath Icon;
    std::string Description;
    int CurrentLevel = 0;
    std::vector<ItemPackInfo> Cost;

    void Fields(Archive& archive);
};

struct StartItemData : Table<StartItemData> {
    static constexpr const char* Path = "StartItemData";

    std::vector<StartItemInfo> Items;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};

struct ImageData : Table<ImageData> {
    static constexpr const char* Path = "ImageData";

    SpritePath GoldIcon, GemIcon, FuelIcon, Item3, Item5, Item10, Bomb;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
