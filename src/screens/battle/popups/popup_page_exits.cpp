// The ways out of a battle, and what each leaves for the menus to do. Those actions are plain functions, because all
// that is here will be gone when they run.
#include "battle/flow/game_controller.h"
#include "battle/game_config.h"
#include "data/game_play_state.h"
#include "player/aircraft/player_controller.h"
#include "screens/battle/popups/popup_page.h"
#include "screens/settings/rating.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/loading.h"
#include "ui/pages/page_stack.h"

namespace {

using Page = RemovePageNameFromStack;

void OpenNextLevel() {
    const UIManager& ui = *UIManager::Instance;
    UIManagerStatic::RemovePage(Page::DailyChallengePage);
    // A reference into the shared state, so the increment below changes the selected level itself.
    int& level = GamePlayState::Instance().CurrentLevelSelect;
    // Levels are selected from 0: with 40 levels, 39 is the last. It gets the farewell and stays
    // selected.
    if (level >= GameConfig::Instance().NumLevelOfGame - 1) {
        const char* farewell = "干的漂亮！\n你以为击败了我就结束了吗？\n不！接下来才是真正的考验\n敬请期待";
        return ui.Announce->StartAnnounce({.Description = farewell, .BackBtnDes = "关闭"}, true);
    }
    ++level;
    ui.StartPage->ShowPage();
    // Reads the level after the increment, so finishing level index 2 is the first to ask for a
    // rating.
    if (level > 2)
        RatingController::Instance().ShowRatingPopup();
}

void OpenMap() {
    UIManagerStatic::RemovePage(Page::DailyChallengePage);
    UIManagerStatic::RemovePage(Page::BossBattlePage);
    UIManager::Instance->SelectLevelPage->ShowPage();
}

void OpenMapInPlaceOfStartPage() {
    // Coming from the pause popup, the start page is taken off the stack as well, so that going
    // back from the map does not lead to it.
    UIManagerStatic::RemovePageFromStack(Page::StartPage);
    OpenMap();
}

void OpenHangar() {
    UIManagerStatic::ClearFromTopToHome();
    // Without hangar tabs nothing opens. The ship tab is chosen before the page shows.
    if (auto* hangar = UIManager::Find<HangarTabs>()) {
        hangar->ButtonChangeTab(EquipmentType::Ship);
        UIManager::Instance->EquipmentPage->ShowPage();
    }
}

} // namespace

void PopupPage::LoadMenus(void (*action)()) {
    // Set before the host is hidden; otherwise PauseIfFighting could open the pause popup over a
    // battle that is being left. The action is stored before loading starts, ready for the menus.
    // It is a plain function pointer, so it can capture nothing.
    left = true;
    HideToNextToNewPage();
    *UIManager::ActionLoadPage = action;
    LoadingController::Instance().LoadUIScene();
}

void PopupPage::Leave(void (*action)()) {
    GameController::Instance->StopGame();
    LoadMenus(action);
}

void PopupPage::LeaveTryOut() {
    Leave([] { UIManager::Instance->ShowEquipmentPage(); });
}

// Uses the battle's player, so the exits call it before Leave.
void PopupPage::ResetCurrentData() {
    PlayerController::Instance->IsSuper = false;
    PlayerController::Instance->SetPlayerBulletLevel(1);
    GamePlayState::Instance().SetInGameScore(0);
}

void PopupPage::ButtonContinueClick() {
    HideToNextToNewPage();
}

void PopupPage::ButtonNextClick() {
    PlayMenuMusic();
    ResetCurrentData();
    UIManager::Instance->GamePage->Object().SetActive(false);
    Leave(OpenNextLevel);
}

void PopupPage::ButtonReplayClick() {
    PlayMenuMusic();
    // Only a Normal battle restarts from here. Endless and Halloween go to their own popups first,
    // and the ladder goes back to choosing a fight.
    switch (GamePlayState::Instance().ModePlay) {
    case ModePlay::Endless:
        return ShowEndlessPopup(false);
    case ModePlay::Boss:
        return ButtonGoSelectBossBattleClick();
    case ModePlay::Halloween:
        return ShowHalloweenPopup();
    case ModePlay::Normal:
        ResetCurrentData();
        return Leave([] { UIManagerStatic::RemovePage(Page::DailyChallengePage); });
    }
}

void PopupPage::ButtonMapClick(bool fromInGamePopup) {
    PlayMenuMusic();
    // Leaving an endless run has to be confirmed, so this shows the question instead of leaving.
    // The claim button then leads out through ButtonHalloweenClaim.
    if (GamePlayState::Instance().ModePlay == ModePlay::Endless)
        return ShowEndlessPopup(false);
    Leave(fromInGamePopup ? OpenMapInPlaceOfStartPage : OpenMap);
}

void PopupPage::ButtonUpgradeShipClick() {
    ResetCurrentData();
    Leave(OpenHangar);
}

void PopupPage::ButtonGoSelectBossBattleClick() {
    // Loads the menus directly, without the StopGame that Leave would call.
    LoadMenus([] { UIManagerStatic::RemovePage(Page::StartPage); });
}

void PopupPage::ButtonHalloweenClaim() {
    PlayMenuMusic();
    ResetCurrentData();
    UIManager::Instance->GamePage->Object().SetActive(false);
    // Leaves no action behind for the menus.
    Leave(nullptr);
}
