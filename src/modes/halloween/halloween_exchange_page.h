// Where the Halloween event's pumpkins buy rewards: one cell for each offer of the event's table, the ship last.
#pragma once

#include "engine/core/per_run.h"
#include "modes/halloween/pumpkin_row.h"
#include "ui/pages/page_base.h"

class HalloweenPage;
class HalloweenExchangePage;
class ScrollView;
struct HalloweenRewardInfor;

/// One offer.
class HalloweenReward : public Widget {
public:
    /// Every live cell looks again after a claim.
    static inline PerRun<Signal<>> UpdateData;

    /// Enough pumpkins, and not a craft that the player has already.
    static bool CanClaim(const HalloweenRewardInfor& offer);
    /// A ship or drone that the player owns is not sold twice.
    static bool IsOwnedCraft(const HalloweenRewardInfor& offer);

    int id() const { return _id; }
    bool IsLock() const { return _isLock; }

    void SetReward(int id);
    void CheckLock();
    void CheckCanClaim();
    void Claim();

private:
    friend class HalloweenExchangePage;

    void Build(HalloweenExchangePage& owner);

    Handle<HalloweenExchangePage> page;
    Handle<Image> _icon, _imgCategory, _neededIcon, _btnClaimImg;
    Handle<ButtonAnimation> _btnClaim;
    Handle<Label> _txtNeeded, _txtEarned, _txtOwned;
    bool _isLock = false;
    int _id = 0;
    const HalloweenRewardInfor* myInfor = nullptr;
};

class HalloweenExchangePage : public PageBase {
public:
    SpriteRef imgCanClaim = Theme::Skin("button_gold"), imgCantClaim = Theme::Skin("button_grey");
    Color canClaim = White, canNotClaim = Color::Hex(0xff8a7a);

    void SetOwner(HalloweenPage& owner) { halloween = owner; }
    const std::vector<Handle<HalloweenReward>>& Cells() const { return cells; }

    void SetPumpkin();
    void UsePumpkin(int itemType);
    /// To the end of the list, where the event's ship is.
    void MoveToShip();
    void MoveEarnedIcon(Image& rewardIcon);
    void HideToBackToPrePage() override;

private:
    void Build() override;
    void OnEnable() override;
    void CreateReward();
    Routine FlyEarnedIcon(Handle<Image> rewardIcon);

    Handle<HalloweenPage> halloween;
    Handle<SceneObject> _rewardList, _pumpkinList, _earnedPanel;
    Handle<Image> _earnedIcon;
    Handle<ScrollView> _rewardPanel;
    std::vector<Pumpkin> _lsPumpkin;
    std::vector<Handle<HalloweenReward>> cells;
    bool created = false, atShip = false;
};
