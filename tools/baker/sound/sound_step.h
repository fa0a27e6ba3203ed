// The step of the bake that turns each `sound/<path>.sound` into `sound/<path>.wav`.
#pragma once

#include "baker/bakery.h"

void BakeSound(Bakery& bakery);
