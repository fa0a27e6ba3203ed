// The panels around the hangar's grid: the chosen item's picture and equip button on the left, its name, level, power
// and prices on the right, and below the grid the test flight and the card sort.
#pragma once

#include "data/item_showable.h"
#include "engine/animation/skeleton.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

#include <functional>

class AircraftDataShow;
class ButtonAnimation;
class CardInfo;
class EquipmentPage;
class ParticleSystem;

/// A card's upgrade button: "升级" in brown, or at the top level a clear, unpressable "最大" in green.
void SetCardUpgradeLook(ButtonAnimation& button, bool top);

class RightPanelShow : public Widget {
public:
    /// What a special event's button shows, by `SpecialEvent`.
    struct BtnEvent {
        SpriteRef Icon;
        std::string Title;
    };
    std::vector<BtnEvent> _lsBtnEvent;

    /// Set by the page: reload the list, and play the upgrade's sparkle.
    std::function<void()> UpdateContentViewInfo, ShowUpgradeEfx;

    explicit RightPanelShow(EquipmentPage& page) : page(&page) {}

    void UpdateInformation(const IItemShowable* item);
    const IItemShowable* Shown() const { return item.get(); }

private:
    void OnAttach() override;
    void BuildDescription();
    void ShowBuyButtons(const AircraftDataShow& craft);
    void ShowUpgradeButtons(const AircraftDataShow& craft);
    void ShowCombatPower(const AircraftDataShow& craft);
    void ShowCard(const CardInfo& card);
    void SetBtnEvent(SpecialEvent event);
    void Upgrade(bool isCoin);
    void ToggleDescription();

    Handle<EquipmentPage> page;
    std::shared_ptr<IItemShowable> item;
    Handle<Label> Name, BuyDescription, CardDescription, Level, _txtCurCp, _txtNextCp, _txtName, _txtDescript;
    Handle<SceneObject> Star, _cpGroup, TxtMax, _descriptPanel, _levelRow;
    Handle<ButtonAnimation> _btaCoinUpgrade, _btaGemUpgrade, _btaCardUpgrade, _btaEvent, _btaDescript,
        _btaAircraftEvolve;
    Handle<Image> _classIcon, _classIconInfor;
    SpriteRef _inforImg, _closeImg;

    friend class EquipmentPage;
};

/// A ship or drone, idling as at home, with its power beside that of the one equipped.
class LeftPanelAircraft : public Widget {
public:
    void ShowInformation(const AircraftDataShow* item);
    void PlayUpgradeEfx();
    /// The shown power against the equipped one: 1 stronger, -1 weaker, 0 neither or not owned.
    static int Compare(int equipped, int shown, int currentLevel);

private:
    void OnAttach() override;
    void OnEnable() override;

    Handle<Label> _combatPower;
    Handle<Skeleton> _figure;
    Handle<SceneObject> _hover;
    Handle<Image> _compareIcon;
    Handle<ParticleSystem> _upgradeEfx;
    /// Of the figure, as the canvas gives it.
    float baseScale = 1;
};

class LeftPanelCard : public Widget {
public:
    void ShowInformation(const CardInfo* card);

private:
    void OnAttach() override;

    Handle<Image> _mainImg, _bound;
    Handle<Label> _level, _info, _name;
};

class LeftPanelShow : public Widget {
public:
    void UpdateInformation(const IItemShowable* item);
    ButtonAnimation& EquipButton() const { return *_btaEquip; }

private:
    void OnAttach() override;
    void SetEquip(bool pressable, bool grey, std::string text) const;

    Handle<LeftPanelCard> CardShow;
    Handle<LeftPanelAircraft> AircraftShow;
    Handle<ButtonAnimation> _btaEquip;
    Handle<SceneObject> _emptySlot;

    friend class EquipmentPage;
};

class BottomPanelCard : public Widget {
public:
    void ChangeTab();
    void CheckTryShip(const IItemShowable* item);
    void DeactiveBtn();

    ButtonAnimation& TryButton() const;
    ButtonAnimation& SortButton() const;

private:
    void OnAttach() override;

    Handle<SceneObject> Try, Type;
    bool _canTry = false;
};
