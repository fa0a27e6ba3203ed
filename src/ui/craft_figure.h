// Ships and drones as pages show them.
#pragma once

#include "engine/animation/skeleton.h"

/// The figure of that ship or drone of the table.
SkeletonRef CraftFigureData(bool isShip, int index);
/// Idling, in the skin of the rank that the player has brought it to.
void ShowCraft(Skeleton& figure, bool isShip, int index);
/// The same, in the figure given.
void ShowCraft(Skeleton& figure, const SkeletonRef& data, bool isShip, int index);
std::string CraftName(bool isShip, int index);
