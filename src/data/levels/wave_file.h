// Reads a wave from the short form in which level files state it (see docs/content.md), and refuses one that the wave
// loader could not play to its end.
#pragma once

#include "data/levels/wave_data.h"
#include "engine/core/archive.h"

void Transfer(Archive& archive, WaveData& wave);
