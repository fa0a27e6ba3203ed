// The evolution parts that a level gives, as the pre-battle page shows them.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

#include <functional>

struct LevelData;

/// The evolution parts that a level gives, on the pre-battle page, marked done once the level is cleared. Holding it
/// tells what the parts are for.
class AircraftPartShow : public Widget, public PressHandler {
public:
    enum class Aircraft { Ship, Drone };
    /// Shows the bubble at the tile, or hides it.
    using ShowInfor = std::function<void(const SceneObject& tile, bool isActive, std::string infor)>;

    AircraftPartShow(Aircraft aircraft, ShowInfor showInfor) : _aircraft(aircraft), showInfor(std::move(showInfor)) {}

    /// Hidden for a level that gives none of these parts.
    void ShowPart(const LevelData& lvlData, int lvlSelect);
    /// "用来进化的碎片" and the name of the craft whose parts they are.
    std::string Description() const;
    bool Done() const;

private:
    void OnAttach() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Aircraft _aircraft;
    ShowInfor showInfor;
    Handle<Label> _txtNum;
    Handle<Image> _partIcon;
    Handle<SceneObject> _checkedPanel;
    int aircraftId = 0;
};
