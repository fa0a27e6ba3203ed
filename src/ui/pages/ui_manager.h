// The root of a scene's interface. It knows the scene's pages, opens the first of them, and routes the back key.
#pragma once

#include "engine/core/per_run.h"
#include "ui/pages/page_base.h"
#include "ui/pages/roles.h"

class PopupAnnounce;

/// Where a try-out was started from.
enum class ShopClose { None, Main, Level };

class UIManager : public Component {
public:
    static inline Handle<UIManager> Instance;
    /// Set while a page comes in. Back is then ignored, and so are most buttons.
    static inline PerRun<bool> IsLockClick;
    /// Run by the next scene's manager, and by every one after it until it is replaced. It outlives the scene that set
    /// it, so it must hold on to nothing of that.
    static inline PerRun<std::function<void()>> ActionLoadPage;
    static inline PerRun<::ShopClose> ShopClose;
    /// The first start-up of the menus has found a new day's reward waiting.
    static inline PerRun<Signal<>> OnNewDay;

    /// On a canvas of its own.
    static UIManager& Create(SceneObject& root, bool isUIScene);

    bool IsUIScene = false;
    /// From back to front. Popups lie over the bars.
    Handle<SceneObject> Pages, Bars, Popups;

    // Any may be empty.
    Handle<PageBase> HomePage, GamePage, SelectLevelPage, PopupPage, CoinShopPage, AchievementPage, MissionPage;
    Handle<PageBase> SettingPopup, SpinPage, DailyRewardPage, StartPage, TreasurePage, EquipmentPage, BossBattlePage;
    Handle<PageBase> HalloweenPage, EndlessPage, BlackMarketPage, StoragePage, PackPopup, ProfilePage, GiveAwayPopup;
    Handle<PageBase> DailyChallengePage, RatingPopup;
    /// Every scene has this one.
    Handle<PopupAnnounce> Announce;
    Handle<Component> TopBarController;
    Handle<BottomBarController> BottomControler;

    /// Those that are there.
    std::vector<PageBase*> ListPageBase() const;
    /// The page of this class, or with this role; or null.
    template <class T>
    static T* Find() {
        for (PageBase* page : Instance->ListPageBase())
            if (auto* found = dynamic_cast<T*>(page))
                return found;
        return nullptr;
    }

    void CloseAllPage() const;
    void CheckNoticeAllPage() const;
    void ShowTopBar() const;
    /// Opens the shop, if there is one, on this currency's tab.
    void ShowShop(TypeReward currency) const;

    /// Leaves only the HUD.
    void OnStartGame() const;
    static void OpenGameScene();
    /// Returns to the hangar after a try-out, by where it was started from.
    void ShowEquipmentPage() const;
    void ShowShopInMain() const;
    void ShowEquipmentPageInSelect() const;

    /// What the back key closes.
    PageBase* BackKeyTarget() const;

private:
    void Wake() override;
    void Start() override { StartRoutine(StartUp()); }

    Routine StartUp();
    Routine GreetNewDay();
};

/// The back key, which goes back from the page on top, except while a tutorial or a scene change holds the screen.
class BackButtonController : public Component {
public:
    static inline Handle<BackButtonController> Instance;

private:
    void Wake() override { Instance = this; }
    void Update() override;
};
