// The VIP offer over the home page: three videos a day, each after a wait, and the third makes the player a VIP for the
// day and grants every reward once. A VIP claims the daily rewards again once on each later day that they stay one; the
// status lapses the next time the offer is opened on another day.
#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"
#include "ui/parts.h"

struct RewardVip;
class VipPopup;

/// One reward: pressed, it shows its description above itself.
class RewardItemVipUI : public Widget, public PressHandler {
public:
    void SetItem(const SpriteRef& avatar, const std::string& value, const std::string& description, VipPopup& vip,
                 int widthSize);

    const std::string& Description() const { return description; }

private:
    friend class VipPopup;

    void Build();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Handle<Image> imgAvatar;
    Handle<Label> txtValue;
    std::string description;
    Handle<VipPopup> vipPopup;
    float fontSize = 0;
};

class VipPopup : public Widget {
public:
    static constexpr int FREE_VIP_VIDEOS_COUNT = 3;
    static constexpr const char* FreeDayKey = "VipFreeDay";
    static constexpr const char* FreeVideosKey = "VipFreeVideosCount";

    void Build();

    void ShowBuyPopup();
    /// Only for a VIP who has not claimed today.
    void ShowDailyReward();
    void OnWatchClicked();
    void OnClaimClick();
    void OnCloseClick();
    /// The day's check, which may take the status away, and the watch button's state.
    void CheckFreeButton();
    void SetItemInfor(const SceneObject& item, const std::string& infor, bool isActive);

    /// The value a reward view shows.
    static std::string ValueText(const RewardVip& row);
    /// Grants the rows, or those of the daily claim.
    static void Grant(bool perDayOnly);

    SceneObject& BuyPanel() const { return *_buyPopup; }
    SceneObject& DailyPanel() const { return *_dailyPopup; }
    SceneObject& DailyRewards() const { return *_rewardDailyParent; }

private:
    void SetItemVipReward();
    RewardItemVipUI& NewItem(SceneObject& parent, int index, int count, float y);
    void CreateItem(const RewardVip& vipItem, RewardItemVipUI& item);
    /// On a new day of the year: no videos yet, and no status.
    void CheckNewDay();
    void ShowWaitTime();
    void OnWaitOver();
    void OnVideoWatched();

    Handle<SceneObject> _buyPopup, _dailyPopup, _rewardDailyParent, itemParent, _inforPanel;
    Handle<ButtonAnimation> _btnWatch, _btnClose, _btnClaimReward;
    Handle<Label> _inforText;
};
