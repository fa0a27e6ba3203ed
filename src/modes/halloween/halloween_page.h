// The Halloween event's page: open on Saturdays and Sundays, a battle for a candy, and the candies that come from a
// first visit, a new day, a video or gems. Its pumpkins are traded on the exchange page that it owns.
#pragma once

#include "engine/core/per_run.h"
#include "modes/halloween/pumpkin_row.h"
#include "ui/pages/page_base.h"
#include "ui/pages/roles.h"

class HalloweenExchangePage;
class LocalCountDown;
class Skeleton;

class HalloweenPage : public PageBase, public EventShipShop {
public:
    static constexpr const char* ShowNotifiKey = "ShowNotifi";
    static constexpr const char* FirstTimeGetCandyKey = "FirstTimeGetCandy";
    /// The day whose login candies were claimed.
    static constexpr const char* FreeCandyDayKey = "FreeCandyDay";
    static constexpr int buyPackNum = 2;
    static constexpr int CandyPrice = 5, CandiesBought = 6, FreeCandies = 3;

    /// Set when a start of the menus finds a new day's reward waiting; the page then offers the day's candies.
    static inline PerRun<bool> isGetFreeCandy;
    /// Opened from the hangar, to which back then returns.
    bool isFromShip = false;

    HalloweenExchangePage& exchangePage() const { return *_exchangePage; }
    bool CanPlay() const { return _canPlay; }

    void ShowPage() override;
    void ShowPageWhenOpenUIScene() override;
    void HideToBackToPrePage() override;
    void FinishAnim() override;
    void OpenFromShip() override;

    void PlayHalloween();
    void OpenExchange();
    void OpenBuyCandy();
    void OpenInfor();
    void BackPopup(SceneObject& popup);
    void TapToBackPopup();
    void Buy6Candy();
    void WatchGetCandy();
    void ClaimFreeCandy();
    /// The badge on the exchange button.
    void CheckCanExchange();

private:
    void Build() override;
    void BuildBoss(SceneObject& page);
    void BuildCandyBar(SceneObject& page);
    void BuildRecords(SceneObject& page);
    void BuildButtons(SceneObject& page);
    void BuildBuyPopup(SceneObject& page);
    void BuildInforPopup(SceneObject& page);
    void BuildFreeCandyPopup(SceneObject& page);
    void AddBtnEvent();
    Dialog AddPopup(SceneObject& page, Handle<SceneObject>& popup, std::string name, std::string title, Vec2 size);
    void ShowPopup(SceneObject& popup);

    void OnEnable() override;
    void Update() override;

    void GetCandyNum();
    void TweenCandyNum();
    void SetTxtWave();
    void CheckOpenHalloween();
    void GetPlayTime();
    void SetBtnPlay(bool canPlay, bool isGrayScale, bool isShiny, bool canUseAni);
    void ShowWeekendOnly();
    void ShowWeekendCountDown();
    void WriteCountDown();
    void EndWeekend();
    void CheckGetCandyButton();
    void CheckFirstTimeGetCandy();
    void CheckGetFreeCandy();
    void Twist();

    Handle<HalloweenExchangePage> _exchangePage;
    Handle<SceneObject> _buyCandy, _inforPopup, _freeCandyPopup, _notifiExchange, _twist, _shine;
    Handle<Label> _txtCandyNum, _txtBestWave, _txtLastPlay, _txtWeekendOnly, _txtWeenkenCountDown, _txtGetCandy;
    Handle<Label> _txtFreeCandy;
    Handle<Skeleton> skeletonBoss;
    Handle<ButtonAnimation> _btnExchange, _btnPlay, _btnToBuyCandy, _btnInfor, _btnGetCandy, _btnBuyCandy;
    Handle<ButtonAnimation> _btnExitInfor, _btnClaimFreeCandy, _btnExitBuy;
    int _showNotifi = 0, _firstTimeGetCandy = 0;
    bool _canPlay = false, _weekendOver = false;
    /// The popup shows the day's candies rather than the first visit's.
    bool _freeCandyIsDaily = false;
    Handle<LocalCountDown> _playTime;
};
