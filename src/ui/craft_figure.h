// Ships and drones as pages show them.
#pragma once

#include "engine/animation/skeleton.h"

/// Idling, in the skin of the rank that the player has brought it to.
void ShowCraft(Skeleton& figure, bool isShip, int index);
std::string CraftName(bool isShip, int index);
