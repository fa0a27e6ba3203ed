// Evolving a ship or drone that has reached the level cap of its rank: the popup shows what it costs and brings, takes
// the gems and the parts, and plays the change from the old rank's skin to the new one.
//
// The rank rises in the same moment as the payment, and the animation only shows what is already saved, so that
// nothing is lost when it is cut short by quitting. While it plays back is ignored and the evolve button refuses.
#pragma once

#include "data/aircraft/aircraft_data_show.h"
#include "engine/scene/routine.h"
#include "hangar/equipment/hangar_seams.h"

class ButtonAnimation;
class EquipmentPage;
class Image;
class Label;
class ParticleSystem;
class Skeleton;
struct ShipDataInfor;

/// One benefit of the evolution: the next level cap, the next star, or an icon of what else changes.
class AircraftEvolveInforUI : public Widget {
public:
    explicit AircraftEvolveInforUI(EvolveInforType type) : _evolveInforType(type) {}

    /// The type that an icon of type `own` takes for this list of benefits, or none when it is hidden.
    static std::optional<EvolveInforType> ActiveType(EvolveInforType own, const std::vector<AircraftEvolveInfor>& list);
    /// `rank` is the one that is being left.
    void CheckActive(const AircraftEvolveData& row, int rank, int nextMaxLvl);
    /// Also each time it is shown.
    void Draw();

    EvolveInforType Type() const { return _evolveInforType; }

private:
    void OnAttach() override;
    void OnEnable() override { Draw(); }

    EvolveInforType _evolveInforType;
    int rank = 1, nextMaxLvl = 0;
    Handle<Label> _txtLvl, _caption;
    Handle<Image> _icon;
    Handle<SceneObject> _level, _stars;
};

enum class PanelType { Current, Next };

/// The craft as it looks in this rank or the next.
class AircraftEvolvePanel : public Widget {
public:
    explicit AircraftEvolvePanel(PanelType type) : _panelType(type) {}

    void Show(const AircraftDataShow& craft);

private:
    void OnAttach() override;

    PanelType _panelType;
    /// The rank's picture, where the roster has one; otherwise the craft itself stands there in that rank's skin.
    Handle<Image> _aircraftIcon;
    Handle<Skeleton> _figure;
    Handle<SceneObject> _stars;
    Handle<Label> _caption;
};

class AircraftEvolvingPanel;

/// What the evolution costs and brings, and its button.
class AircraftEvolveInforPanel : public Widget {
public:
    AircraftEvolveInforPanel(EquipmentPage& page, AircraftEvolvingPanel& evolving) : page(&page), evolving(&evolving) {}

    void SetItem(const AircraftDataShow& craft);
    void SetInfor();
    void OnEvolveClick();
    /// "{held}/{needed}", and the bar, which runs past its end when more are held than needed.
    void SetTxtProgress();
    /// Counts the shown number to the parts held.
    void CountProgress(float seconds);
    /// The benefit icons go with the change while it plays, and come back with the completed button.
    void SetEvolveInforGroupParent(SceneObject& parent);
    void ReturnEvolveInforGroup();

    int HeldParts() const { return _curEvolveItem; }
    const std::vector<Handle<AircraftEvolveInforUI>>& InforUIs() const { return _lsEvolveInforUI; }
    ButtonAnimation& EvolveButton() const { return *_btnEvolve; }
    /// The bar's width as a share of its full width.
    float ProgressShare() const;
    const std::string& ProgressText() const;

private:
    void OnAttach() override;
    void OnEnable() override;
    ShipDataInfor* CraftRecord() const;
    void ShowProgress(float held);

    EquipmentPage* page;
    AircraftEvolvingPanel* evolving;
    std::optional<AircraftDataShow> craft;

    Handle<Image> _evolveItem, _itemProgress;
    float fullWidth = 0;
    Handle<Label> _txtProgress;
    Handle<SceneObject> _evolveInforGroup, groupHome;
    Handle<ButtonAnimation> _btnEvolve;
    std::vector<Handle<AircraftEvolveInforUI>> _lsEvolveInforUI;
    std::array<Handle<AircraftEvolvePanel>, 2> pictures;
    int _curEvolveItem = 0;
    float shownItems = 0;
    /// For the count that the panel shows after an evolution.
    int itemNum = 0;
};

/// The change itself: the charge, the discharge, and the craft in its new skin.
class AircraftEvolvingPanel : public Widget {
public:
    explicit AircraftEvolvingPanel(EquipmentPage& page) : page(&page) {}

    /// `oldRank` is the rank that was left: the record holds the new one already.
    Routine DoEvolve(bool isShip, int index, int oldRank, AircraftEvolveInforPanel& infor);
    void OnCompletedClick();

    bool Playing() const { return playing; }
    Skeleton& Figure() const { return *_aircraftIcon; }
    ButtonAnimation& CompletedButton() const { return *_btnCompleted; }
    std::function<void()> Started;
    /// After the completed button.
    std::function<void()> Completed;

private:
    void OnAttach() override;
    void OnDisable() override;

    EquipmentPage* page;
    Handle<Skeleton> _aircraftIcon;
    Handle<ParticleSystem> _chargeEffect, _dischargeEffect;
    Handle<ButtonAnimation> _btnCompleted;
    Handle<SceneObject> _hover, benefits;
    Handle<Label> _title;
    std::string _idleAni = "Idle_1", _skinAni = "Skin_Lv", _evolveAni = "Up_Lv";
    bool playing = false;
};

class AircraftEvolvePopup : public AircraftEvolution {
public:
    explicit AircraftEvolvePopup(EquipmentPage& page) : page(&page) {}

    void Open(const AircraftDataShow& item) override;
    bool IsOpen() const override { return Object().ActiveSelf(); }
    void Close() override;
    bool IsBusy() const override;

    AircraftEvolveInforPanel& EvolveInforPanel() const { return *_evolveInforPanel; }
    AircraftEvolvingPanel& EvolvingPanel() const { return *_evolvingPanel; }

private:
    void OnAttach() override;

    EquipmentPage* page;
    Handle<AircraftEvolveInforPanel> _evolveInforPanel;
    Handle<AircraftEvolvingPanel> _evolvingPanel;
    Handle<SceneObject> panel;
    Handle<ButtonAnimation> close;
};
