// A rule that the two event shops share.
#pragma once

#include "data/check.h"

/// The hangar opens an event's shop at its last offer, which must therefore be that event's ship.
void ExpectEventShip(TableCheck& check, SpecialEvent event, AllRewardType lastType, int lastId);
