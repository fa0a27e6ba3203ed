// The start page's main panel: what the battle asks and pays, the craft that will fly it, and the start items.
#pragma once

#include "engine/animation/skeleton.h"
#include "modes/endless/endless_skip_item.h"
#include "ui/parts.h"

class AircraftPartShow;
class LevelItemUI;
class StartPage;

// Of the battle that `GamePlayState` describes.
int FuelNeed();
int LevelPower();
bool IsUnderpowered();

/// The bomb's is the missiles' while that card is equipped.
SpriteRef StartItemIcon(int index);

class SelectItemStartGameUI : public Widget, public EndlessSkipHost {
public:
    explicit SelectItemStartGameUI(StartPage& page) : page(page) {}

    /// For the endless mode's skip items, which it shows in place of the rewards.
    Handle<SceneObject> _endlessItemGroup;

    /// Opens the start page, unless that level is locked.
    static void LevelItemClicked(LevelItemUI& levelItem);
    /// -1 for none.
    int ItemSelect() const { return _itemSelect; }

    /// Checks the fuel, and warns a player who is weaker than the level.
    void PlayGame();
    /// Spends the fuel, records the battle's choices and loads its scene, once.
    void LoadGame(int fuelUse);
    void LoadData();
    void SetEndlessItemSelect(bool isActive, SceneObject& parent) override;
    /// A bubble over `item`.
    void SetItemInfor(const SceneObject& item, bool isActive, std::string infor) override;

private:
    struct ButtonUseItem {
        Handle<ButtonAnimation> BaseButton;
        Handle<Image> Icon;
        Handle<Label> Number;
    };

    struct CraftTile {
        Handle<Skeleton> figure;
        Handle<Label> name;
    };

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void BuildRewards(SceneObject& panel);
    CraftTile AddCraftTile(SceneObject& panel, bool isShip);
    void AddItemSlot(SceneObject& panel, int index);

    void LoadDataForButton();
    void LoadDataMap();
    void ShowRewards();
    void SetupShipAndDroid();
    void ChooseItem(int index);
    /// The chosen item's frame, onto that slot.
    void SetBoundSelectItem(SceneObject& newParent);

    Handle<StartPage> page;
    Handle<Label> _level, _levelCombatPower, _playerCp, _goldGet, _fuelCost;
    /// Of the ship and of the drone.
    std::array<Handle<AircraftPartShow>, 2> _partShows;
    Handle<SceneObject> _warning, _groupReward, _selectPanel, _endlessItemSelect, _itemInfor;
    CraftTile ship, drone;
    std::vector<ButtonUseItem> Items;
    int _itemSelect = -1;
};
