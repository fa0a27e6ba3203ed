// The equipped ship, drone and card, with a mark on a craft whose next level the player can pay.
#pragma once

#include "engine/animation/skeleton.h"
#include "ui/parts.h"

class HomeMainPanel : public Widget {
public:
    /// Makes that slot a button.
    ButtonAnimation& AddButtonFor(EquipmentType slot);

    /// One figure for each ship and each drone of the tables, in their order.
    std::vector<SkeletonRef> ShipAniData, DroneAniData;

    void LoadIcon();
    void UpdateIcon();
    static void ActiveIconUpgrade(Image& icon, bool active) { icon.Object().SetActive(active); }

private:
    struct Craft {
        Handle<SceneObject> slot;
        Handle<Skeleton> figure, shadow;
        Handle<Image> upgradeMark;
    };

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    Craft AddCraft(std::string name, const Place& place, float scale);
    void Show(const Craft& craft, bool isShip, int index) const;

    Craft ship, drone;
    Handle<Image> BoundImage, IconImage;
    Handle<Label> shipName, power;
};
