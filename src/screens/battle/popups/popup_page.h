// The host of every popup over a battle. It decides what follows a death, pays a win, and owns the ways out. The game
// is held while most of them show, and runs again whenever the host is hidden.
#pragma once

#include "data/modes/ladder/boss_battle_records.h"
#include "ui/pages/ui_manager.h"

class BossBattlePopUpController;
class RevicePopup;
class SkipBossBattlePopup;

class PopupPage : public PageBase {
public:
    static constexpr int MaximumNumberRevive = 2;

    /// The popups of the side modes, which build them with `AddPopup`.
    Handle<SceneObject> _halloweenEndgame, _endlessEndgame;
    /// Tells the endless popup whether the run is over, or the player only asks to leave it.
    Delegate<bool> OnEndlessPopup;

    /// A hidden popup that fills the host.
    SceneObject& AddPopup(std::string name);
    /// In place of any other. The battle is not held.
    void Show(SceneObject& popup);
    void HideAllPopup() const;
    /// Runs `show` after an interstitial, when one is due.
    static void ShowPopup(const Delegate<>& show);

    void ShowPage() override;
    /// The back key, also while nothing shows.
    void HideToBackToPrePage() override;

    // Showing (popup_page.cpp)
    void CheckShowOver();
    void ShowRevivePopup();
    void ShowGameoverPopup();
    void ShowGamePausePopup();
    /// Unless a popup shows, the battle is being left, or it is the tutorial's.
    void PauseIfFighting();
    void ShowGameWinPopup();
    void ShowWin();
    void CheckShowWin();
    void ShowHalloweenPopup();
    void ShowEndlessPopup(bool isGameOver);
    // The boss ladder's fights, whose popups do not hold the battle.
    void ShowGameWinBossBattle(BossBattleMode mode, const std::vector<int>& gifts, int gem, int coin, int totalStages,
                               int indexStagesClear);
    void ShowGameOverBossBattle(BossBattleMode mode, int totalStages, int indexStagesClear);
    void ShowSkipBossBattle(const Delegate<>& startAttackBeforeHidePage, const Delegate<>& destroyBoss);

    // Reviving (popup_page_revive.cpp)
    void ButtonCoinReviveClick();
    void ButtonGemReviveClick();
    void ButtonVideoReviveClick();
    void ButtonRevivePopupQuitClick();

    // Leaving and resuming (popup_page_exits.cpp)
    void ButtonContinueClick();
    void ButtonNextClick();
    void ButtonReplayClick();
    void ButtonMapClick(bool fromInGamePopup);
    void ButtonUpgradeShipClick();
    void ButtonGoSelectBossBattleClick();
    void ButtonHalloweenClaim();
    void ButtonEndlessClaim() { ButtonHalloweenClaim(); }
    static void ButtonShopClick() { ClickSound(); }
    void LeaveTryOut();
    static void ResetCurrentData();

private:
    void Build() override;
    void OnDisable() override;
    void BuildMoreGames();
    void BuildEndless();

    void Hold(SceneObject& popup);
    void SetupColor();
    void Revive();
    /// Leaves `action` for the menus, and loads them.
    void LoadMenus(void (*action)());
    /// Stops the battle first.
    void Leave(void (*action)());

    Handle<SceneObject> popups;
    Handle<SceneObject> _gameoverObj, _gameWinnObj, _gamePauseObj;
    Handle<RevicePopup> _gameRevive;
    Handle<BossBattlePopUpController> _bossBattleCompletePopup, _bossBattleOverPopup;
    Handle<SkipBossBattlePopup> _skipBossBattlePopup;
    int _numberRevive = 0;
    bool canWatchVideo = false, _isWatchVideo = false;
    /// The menus are being loaded.
    bool left = false;
};
