/*
 * Builds a tile for one kind of craft, ship or drone, and fills it from a level's data. ShowPart
 * stores the craft id that Description later turns into a name, so the bubble's text belongs to
 * the last level shown. The tick's active flag doubles as the state behind Done, and a press or
 * its release goes to the showInfor callback when one was given.
 */
#include "hangar/evolution/aircraft_part_show.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/levels/level_data.h"
#include "engine/core/format.h"
#include "framework/utilities/game_helper.h"
#include "ui/craft_figure.h"
#include "ui/parts.h"

void AircraftPartShow::OnAttach() {
    Widget::OnAttach();
    SceneObject& tile = Object();
    // The whole tile answers a finger, not only its picture.
    tile.Add<Image>(Color{0, 0, 0, 0});
    _partIcon = AddPicture(tile, "ImgIcon", Place::At(Anchor::Left, {111, 111}, {0, 0}));
    AddPicture(tile, "Kind", Place::At(Anchor::Left, {56, 56}, {70, -26}),
               Theme::Icon(_aircraft == Aircraft::Ship ? "part_ship" : "part_drone"));
    _txtNum = AddText(tile, "txtCurrent", Place::Fill({124, 0, 0, 0}), "", Theme::Headline(52, White, TextAlign::Left));
    _checkedPanel =
        AddPicture(tile, "Checked", Place::At(Anchor::Left, {64, 64}, {-14, 30}), Theme::Icon("check")).Object();
}

void AircraftPartShow::ShowPart(const LevelData& lvlData, int lvlSelect) {
    const bool isShip = _aircraft == Aircraft::Ship;
    const int number = isShip ? lvlData.EvolveShipNum : lvlData.EvolveDroneNum;
    aircraftId = isShip ? lvlData.EvolveShipId : lvlData.EvolveDroneId;
    // An id outside the roster hides the tile even when the count is above zero, and the early
    // return below then keeps rows[aircraftId] from being read with it.
    const bool known = WithRoster(isShip, [this](const auto& rows) { return HasIndex(rows, aircraftId); });
    Object().SetActive(number > 0 && known);
    if (!Object().ActiveSelf())
        return;
    // A level is done once the player's current level is past it: at current level 5, level 4 is
    // ticked and level 5 is not.
    _checkedPanel->SetActive(lvlSelect < GameData::Instance().PlayerInfo.CurrentLevel());
    _txtNum->SetText(std::to_string(number));
    _partIcon->Sprite = Theme::Picture(WithRoster(isShip, [this](const auto& rows) { return rows[aircraftId].Icon; }));
    GameHelper::SetSizeFollowWidth(*_partIcon, 111);
}

bool AircraftPartShow::Done() const {
    return _checkedPanel->ActiveSelf();
}

std::string AircraftPartShow::Description() const {
    return Format("用来进化的碎片\n{0}", CraftName(_aircraft == Aircraft::Ship, aircraftId));
}

void AircraftPartShow::OnPointerDown(const PointerEvent& /*event*/) {
    if (showInfor)
        showInfor(Object(), true, Description());
}

void AircraftPartShow::OnPointerUp(const PointerEvent& /*event*/) {
    // Also after a long press.
    if (showInfor)
        showInfor(Object(), false, "");
}
