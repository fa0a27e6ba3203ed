/*
 * Builds two kinds of tile in OnAttach and fills them later from a row of data. Filling writes
 * through handles that OnAttach sets, so a tile must be attached first. One has a fixed set of
 * stars and can be emptied again; the other adds stars as rows need them and keeps a copy of its
 * row, from which the level can be refreshed alone.
 */
#include "hangar/equipment/craft_tiles.h"

#include "data/game_data.h"
#include "engine/widgets/layout.h"
#include "framework/utilities/game_helper.h"
#include "ui/parts.h"

#include <fmt/format.h>

void DroidShipUI::OnAttach() {
    Widget::OnAttach();
    SceneObject& tile = Object();
    tile.Add<Image>(Theme::Skin("well"));
    Icon = AddPicture(tile, "Icon", Place::Centered({80, 80}, {0, 8}));
    SceneObject& row =
        AddWidget<HorizontalLayout>(tile, "Stars", Place::AlongTop(28, 6, 8), LineOptions{.spacing = -2}).Object();
    for (int i = 0; i < AircraftRankCount; ++i)
        Stars.emplace_back(
            AddPicture(row, fmt::format("Star{}", i), Place::Centered({26, 26}), Theme::Icon("star")).Object());
    Level = AddText(tile, "Level", Place::AlongBottom(34, 4, 6), "", Theme::Headline(28));
}

void DroidShipUI::SetData(const ObjectSelected* row) {
    if (!row) {
        Icon->Sprite = nullptr;
        Icon->Tint = {0, 0, 0, 0};
        Level->SetText("");
        for (const Handle<SceneObject>& star : Stars)
            star->SetActive(false);
        return;
    }
    Icon->Sprite = row->Icon;
    // Undoes the transparent tint that emptying the tile leaves behind.
    Icon->Tint = White;
    GameHelper::SetSizeFollowWidth(*Icon, 80);
    // A locked craft is drained of its colour.
    Icon->Greyscale = row->IsLock;
    Level->SetText(row->IsLock ? "" : row->CurrentLevel);
    // With Star at 3, stars 0, 1 and 2 are on and the rest off.
    for (int i = 0; const Handle<SceneObject>& star : Stars)
        star->SetActive(i++ < row->Star);
}

void DroneItemShopUi::OnAttach() {
    Widget::OnAttach();
    SceneObject& tile = Object();
    tile.Add<Image>(Theme::Skin("well"));
    icon = AddPicture(tile, "Icon", Place::Centered({68, 68}, {0, 6}));
    stars = AddWidget<HorizontalLayout>(tile, "Stars", Place::AlongTop(26, 6, 8), LineOptions{.spacing = -2}).Object();
    AddPicture(*stars, "Star0", Place::Centered({24, 24}), Theme::Icon("star"));
    TextLevel = AddText(tile, "Level", Place::AlongBottom(32, 4, 6), "", Theme::Headline(26));
    // The tile only shows; a tap on it does nothing.
    tile.Add<ButtonAnimation>().canUseAni = false;
}

void DroneItemShopUi::Init(const DroneUpgradeData& row) {
    Data = row;
    icon->Sprite = Theme::Picture(row.Icon);
    GameHelper::SetSizeFollowHeight(*icon, 68);
    // Stars are added but not removed: a tile that had 5 and now needs 2 hides the other 3.
    while (int(stars->ChildCount()) < row.NumberStar)
        AddPicture(*stars, fmt::format("Star{}", stars->ChildCount()), Place::Centered({24, 24}), Theme::Icon("star"));
    for (int i = 0; SceneObject * star : stars->Children())
        star->SetActive(i++ < row.NumberStar);
    UpdateTextLevel();
}

// Leaves the tile as it is before Init, or when the table does not know the name.
void DroneItemShopUi::UpdateTextLevel() {
    if (!Data)
        return;
    const int index = DronesUpgradeData::Instance()->GetIndex(Data->Name);
    if (index < 0)
        return;
    const int level = GameData::Instance().CurrentAircraftData.Drones.at(std::size_t(index)).Level;
    // A level below 0 marks a drone that is not owned: grey and without text. Level 0 of 150 reads
    // "0/150".
    icon->Greyscale = level < 0;
    TextLevel->SetText(level < 0 ? "" : fmt::format("{}/{}", level, Data->LevelCount()));
}
