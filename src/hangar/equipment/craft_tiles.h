// Two small tiles of a craft: one of a picker's list of ships or drones, and one of a drone with the level that the
// player has brought it to.
#pragma once

#include "data/aircraft/aircraft_tables.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

/// A row of the picker of ships or drones.
struct ObjectSelected {
    SpriteRef Icon;
    int Star = 0;
    bool IsLock = false;
    /// Such as "12/150".
    std::string CurrentLevel;
};

class DroidShipUI : public Widget {
public:
    /// Fills the tile, or empties it for none.
    void SetData(const ObjectSelected* row);

private:
    void OnAttach() override;

    Handle<Image> Icon;
    std::vector<Handle<SceneObject>> Stars;
    Handle<Label> Level;
};

class DroneItemShopUi : public Widget {
public:
    void Init(const DroneUpgradeData& row);
    void UpdateTextLevel();

private:
    void OnAttach() override;

    Handle<Label> TextLevel;
    Handle<Image> icon;
    Handle<SceneObject> stars;
    std::optional<DroneUpgradeData> Data;
};
