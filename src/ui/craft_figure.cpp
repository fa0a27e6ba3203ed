#include "ui/craft_figure.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"

void ShowCraft(Skeleton& figure, bool isShip, int index) {
    const auto data =
        Assets::Get<SkeletonData>(fmt::format("Skeletons/{0}s/{0}{1}", isShip ? "Ship" : "Drone", index + 1));
    if (figure.Data() != data)
        figure.SetData(data, "Idle_1");
    figure.SetSkin(fmt::format("Skin_Lv{}", GameData::Instance().CurrentAircraftData.List(isShip).at(index).Rank - 1));
}

std::string CraftName(bool isShip, int index) {
    return isShip ? ShipsUpgradeData::Instance()->Ships.at(index).Name
                  : DronesUpgradeData::Instance()->Drones.at(index).Name;
}
