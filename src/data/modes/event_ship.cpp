/*
 * Looks up the last offer in the ship table and reports it unless that ship belongs to the event.
 */
#include "data/modes/event_ship.h"

#include "data/aircraft/aircraft_tables.h"

void ExpectEventShip(TableCheck& check, SpecialEvent event, AllRewardType lastType, int lastId) {
    const auto table = ShipsUpgradeData::Instance();
    // `HasIndex` must come before the lookup.
    check.Expect(lastType == AllRewardType::Ship && HasIndex(table->Ships, lastId) &&
                     table->Ships[lastId].Event == event,
                 "the last offer is not the {} ship", EnumName(event));
}
