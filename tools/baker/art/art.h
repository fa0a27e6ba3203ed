// The bake's art step. The sheets of each top folder become the catalogue `art/<folder>.json` and pages of the same
// layout at two densities, `art/full/<page>.png` and `art/half/<page>.png`.
#pragma once

#include "baker/bakery.h"

void BakeArt(Bakery& bakery);
