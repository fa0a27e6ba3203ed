/*
 * Reads and checks the tables of pickups, start items and shared icons. Nested records bring their
 * own Fields, through which the archive reaches a start item's packs. The pickup check also reads
 * the ship table, whose size sets how many pickup rows there must be.
 */
#include "data/tables/item_tables.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/check.h"

void ItemData::Fields(Archive& archive) {
    archive("Name", Name)("InRotate", InRotate)("OutRotate", OutRotate)("Icon", Icon);
}

void ItemsData::Fields(Archive& archive) {
    archive("Items", Items);
}

void ItemsData::Check(TableCheck& check) const {
    // With 5 ships the table needs 2 + 5 = 7 rows, so a new ship calls for a new pickup row.
    check.ExpectRows("Items", Items, FirstShipRow + int(ShipsUpgradeData::Instance()->Ships.size()));
    for (const ItemData& item : Items)
        for (const SpritePath& sprite : {item.InRotate, item.OutRotate, item.Icon})
            check.ExpectSprite(sprite);
}

void ItemPackInfo::Fields(Archive& archive) {
    archive("Description", Description)("SubDescription", SubDescription)("Cost", Cost)("NumberItem", NumberItem);
}

void StartItemInfo::Fields(Archive& archive) {
    archive("Name", Name)("Icon", Icon)("Description", Description)("CurrentLevel", CurrentLevel)("Cost", Cost);
}

void StartItemData::Fields(Archive& archive) {
    archive("Items", Items);
}

void StartItemData::Check(TableCheck& check) const {
    check.ExpectRows("Items", Items, StartItemCount);
    for (const StartItemInfo& item : Items) {
        check.ExpectSprite(item.Icon);
        // Asked apart from the packs, because the loop below would pass an empty list unnoticed.
        check.Expect(!item.Cost.empty(), "{} is not for sale", item.Name);
        for (const ItemPackInfo& pack : item.Cost)
            check.Expect(pack.Cost > 0 && pack.NumberItem > 0, "{}: a pack must cost and give something", item.Name);
    }
}

void ImageData::Fields(Archive& archive) {
    archive("GoldIcon", GoldIcon)("GemIcon", GemIcon)("FuelIcon", FuelIcon);
    archive("Item3", Item3)("Item5", Item5)("Item10", Item10)("Bomb", Bomb);
}

void ImageData::Check(TableCheck& check) const {
    // A new icon field needs a place in this list as well as in Fields.
    for (const SpritePath& sprite : {GoldIcon, GemIcon, FuelIcon, Item3, Item5, Item10, Bomb})
        check.ExpectSprite(sprite);
}
