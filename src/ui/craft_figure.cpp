/*
 * Finds a craft's skeleton and name by its table index, and dresses a figure in it.
 */
#include "ui/craft_figure.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"

SkeletonRef CraftFigureData(bool isShip, int index) {
    // Files count from 1, the table from 0: ship 2 is "Skeletons/Ships/Ship3".
    return Assets::Get<SkeletonData>(fmt::format("Skeletons/{0}s/{0}{1}", isShip ? "Ship" : "Drone", index + 1));
}

void ShowCraft(Skeleton& figure, bool isShip, int index) {
    ShowCraft(figure, CraftFigureData(isShip, index), isShip, index);
}

void ShowCraft(Skeleton& figure, const SkeletonRef& data, bool isShip, int index) {
    // Setting the same data again would restart the idle animation.
    if (figure.Data() != data)
        figure.SetData(data, "Idle_1");
    // Rank 1 wears "Skin_Lv0".
    figure.SetSkin(fmt::format("Skin_Lv{}", GameData::Instance().CurrentAircraftData.List(isShip).at(index).Rank - 1));
}

std::string CraftName(bool isShip, int index) {
    return isShip ? ShipsUpgradeData::Instance()->Ships.at(index).Name
                  : DronesUpgradeData::Instance()->Drones.at(index).Name;
}
