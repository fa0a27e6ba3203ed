/*
 * Builds the popups of a battle as inactive children of one container and decides which of them
 * shows. Show puts one in place of the others, and Hold also stops time, which OnDisable starts
 * again whenever the host is hidden. ShowPopup lets an interstitial go first, so work that belongs
 * to a popup's appearance sits inside the delegate it is given. CheckShowOver chooses what follows
 * a death.
 */
#include "screens/battle/popups/popup_page.h"

#include "battle/flow/game_controller.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/tutorial_state.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/widgets/layout.h"
#include "modes/endless/endless_endgame_popup.h"
#include "platform/ads/pradd_ad_aggregate.h"
#include "platform/host/web_address.h"
#include "player/aircraft/player_controller.h"
#include "screens/battle/endgame/boss_battle_popups.h"
#include "screens/battle/endgame/halloween_endgame_popup.h"
#include "screens/battle/endgame/popup_endgame.h"
#include "screens/battle/popups/popup_pause.h"
#include "screens/battle/popups/revice_popup.h"

void PopupPage::Build() {
    // Comes first, because AddPopup hangs every popup under this container.
    popups = AddRect(Object(), "Popups").Object();
    _gameoverObj = AddPopup("GameOver").Add<PopupEndgame>(*this, false).Object();
    _gameWinnObj = AddPopup("GameWin").Add<PopupEndgame>(*this, true).Object();
    auto& pause = AddPopup("GamePause").Add<PopupPause>(*this);
    _gamePauseObj = pause.Object();
    // The same handler serves other callers, so the flag says that the click came from the pause
    // popup; whether the battle was won does not matter here.
    pause.OnMapClick = {this, [this](bool /*isWin*/, bool fromInGamePopup) { ButtonMapClick(fromInGamePopup); }};
    pause.OnPlayClick = {this, &PopupPage::ButtonContinueClick};
    pause.OnReplayClick = {this, &PopupPage::ButtonReplayClick};
    _gameRevive = AddPopup("Revive").Add<RevicePopup>(*this);
    _gameRevive->OnCoinClick = {this, &PopupPage::ButtonCoinReviveClick};
    _gameRevive->OnGemClick = {this, &PopupPage::ButtonGemReviveClick};
    _gameRevive->OnVideoClick = {this, &PopupPage::ButtonVideoReviveClick};
    _gameRevive->OnBackClick = {this, &PopupPage::ButtonRevivePopupQuitClick};
    _halloweenEndgame = AddPopup("HalloweenEndgame").Add<HalloweenEndgamePopup>(*this).Object();
    BuildEndless();
    // Needs _gamePauseObj, since the row of games becomes its child.
    BuildMoreGames();
    // With the games listed beneath it, as it opens in the middle of a battle.
    PrewarmLabels(*_gamePauseObj);
    _bossBattleCompletePopup = AddPopup("BossBattleWin").Add<BossBattlePopUpController>(*this, true);
    _bossBattleOverPopup = AddPopup("BossBattleOver").Add<BossBattlePopUpController>(*this, false);
    _skipBossBattlePopup = AddPopup("SkipBossBattle").Add<SkipBossBattlePopup>(*this);
    PopIn(*popups);
}

void PopupPage::BuildEndless() {
    auto& endless = AddPopup("EndlessEndgame").Add<EndlessEndgamePopup>();
    _endlessEndgame = endless.Object();
    endless.OnNoClick = {this, &PopupPage::ButtonContinueClick};
    endless.OnClaimClick = {this, &PopupPage::ButtonEndlessClaim};
    // True announces the end of the run, false asks the player to confirm leaving it.
    OnEndlessPopup = {&endless, [&endless](bool isGameOver) { isGameOver ? endless.GameOver() : endless.MakeSure(); }};
}

// Under the pause popup, for the games that the settings name.
void PopupPage::BuildMoreGames() {
    // The pause panel is 1140 high and this row 110, so with its centre 680 down it starts 55
    // below the panel's edge (680 - 55 - 570).
    const Place below = Place::Centered({960, 110}, {0, -680});
    SceneObject& row =
        AddWidget<HorizontalLayout>(*_gamePauseObj, "MoreGames", below, LineOptions{.spacing = 30}).Object();
    // Each handler keeps its own copy of the game, so a click does not depend on the settings
    // list.
    for (const PromotedGame& game : Settings::Current().Publisher.MoreGames)
        AddButton(row, "Game", Place::Centered({440, 104}), game.Name, "button_green").OnClick.Add(this, [game] {
            // When the check refuses the address, the click does nothing.
            if (const std::string address = "market://details?id=" + game.Package; IsSafeToOpen(address))
                OpenInBrowser(address);
        });
}

SceneObject& PopupPage::AddPopup(std::string name) {
    SceneObject& popup = popups->AddInactiveChild(std::move(name));
    popup.Add<RectTransform>(Place::Fill());
    return popup;
}

// Only the popups go; the host stays as it is, and so does the time scale.
void PopupPage::HideAllPopup() const {
    for (SceneObject* popup : popups->Children())
        popup->SetActive(false);
}

// Hidden first, so that each popup comes in with the animation.
void PopupPage::ShowPage() {
    HidePage();
    PageBase::ShowPage();
}

void PopupPage::OnDisable() {
    // Undoes Hold. Every way of hiding the host passes here, so the closing code need not touch
    // the time scale.
    Time::SetScale(1);
}

void PopupPage::Show(SceneObject& popup) {
    HideAllPopup();
    ShowPage();
    NamePage = popup.Name;
    popup.SetActive(true);
}

void PopupPage::Hold(SceneObject& popup) {
    Show(popup);
    // Has to follow Show: that hides the host before showing it, and OnDisable would set the scale
    // back to 1.
    Time::SetScale(0);
}

// Without ads `show` runs at once. Otherwise it is handed on and may run after this returns, so
// callers must not count on the popup being up.
void PopupPage::ShowPopup(const Delegate<>& show) {
    if (GameData::IsRemoveAds())
        show();
    else
        PraddAdAggregate::instance->GateInterstitial(show);
}

// While nothing shows, the key pauses. On a result it leads to the map, on the pause popup it
// closes it, and on the revive popup it counts as declining. While another popup shows, the key
// does nothing here.
void PopupPage::HideToBackToPrePage() {
    if (!IsShown())
        PauseIfFighting();
    else if (_gameWinnObj->ActiveSelf() || _gameoverObj->ActiveSelf())
        ButtonMapClick(false);
    else if (_gamePauseObj->ActiveSelf())
        PageBase::HideToBackToPrePage();
    else if (_gameRevive->Object().ActiveSelf())
        ButtonRevivePopupQuitClick();
}

void PopupPage::CheckShowOver() {
    // A try-out is tested first: a death there ends it without a revival or a result.
    if (GamePlayState::Instance().IsTry) {
        LeaveTryOut();
    } else if (TutorialState::InTutorialLvl) {
        // A step that holds the game goes on holding it.
        const float scale = Time::Scale();
        PlayerController::Instance->RevivePlayer();
        Time::SetScale(scale);
    } else if (_numberRevive >= MaximumNumberRevive) {
        _numberRevive = 0;
        ShowGameoverPopup();
    } else {
        ShowPopup({this, &PopupPage::ShowRevivePopup});
    }
}

void PopupPage::ShowRevivePopup() {
    Hold(_gameRevive->Object());
    SetupColor();
}

void PopupPage::ShowGameoverPopup() {
    ShowPopup({this, [this] {
                   // The video revival becomes available again here and on a win, so it can be
                   // used once in a battle.
                   _isWatchVideo = GamePlayState::Instance().IsTry = false;
                   Hold(*_gameoverObj);
               }});
}

void PopupPage::ShowGamePausePopup() {
    Hold(*_gamePauseObj);
}

void PopupPage::PauseIfFighting() {
    // `left` covers the time in which the host is already hidden but the menus are still loading.
    if (!IsShown() && !TutorialState::InTutorialLvl && !left)
        ShowGamePausePopup();
}

void PopupPage::ShowGameWinPopup() {
    // Paying is part of the delegate, so the coins and parts are added just as the popup comes up.
    // ShowWin and CheckShowWin pay nothing and can be called again.
    const auto payAndShow = [this] {
        _isWatchVideo = false;
        const GamePlayState& state = GamePlayState::Instance();
        GameData& data = GameData::Instance();
        data.PlayerInfo.AddGold(state.InGameCoin, ChangeCurrencyArea::Endgame,
                                Format("_Lvl_{0}", LevelManager::GetLevel()));
        // The four counts are two pairs: entries 0 and 1 go with true, 2 and 3 with false.
        data.CurrentAircraftData.AddAircraftPart(true, state.AircraftPart.at(0), state.AircraftPart.at(1));
        data.CurrentAircraftData.AddAircraftPart(false, state.AircraftPart.at(2), state.AircraftPart.at(3));
        ShowWin();
    };
    ShowPopup({this, payAndShow});
}

void PopupPage::ShowWin() {
    Show(*_gameWinnObj);
}

void PopupPage::CheckShowWin() {
    // A win popup already up is left alone; showing it again would hide it and restart its
    // entrance.
    if (!_gameWinnObj->ActiveSelf())
        ShowWin();
}

void PopupPage::ShowHalloweenPopup() {
    ShowPopup({this, [this] { Hold(*_halloweenEndgame); }});
}

void PopupPage::ShowEndlessPopup(bool isGameOver) {
    const Delegate<> show{this, [this] { Hold(*_endlessEndgame); }};
    // An interstitial may precede the end of a run, but not the question whether to leave, which
    // the player has just asked for.
    isGameOver ? ShowPopup(show) : show();
    OnEndlessPopup(isGameOver);
}

void PopupPage::ShowGameWinBossBattle(BossBattleMode mode, const std::vector<int>& gifts, int gem, int coin,
                                      int totalStages, int indexStagesClear) {
    // Goes round Show, so NamePage is not set, and the popup is brought up by its own call. Unlike
    // the loss below, a win asks for no interstitial.
    HideAllPopup();
    ShowPage();
    popups->SetActive(true);
    _bossBattleCompletePopup->ShowWinPopUp(mode, gifts, gem, coin, totalStages, indexStagesClear);
}

void PopupPage::ShowGameOverBossBattle(BossBattleMode mode, int totalStages, int indexStagesClear) {
    // The arguments are captured by value, because the delegate may run after this method has
    // returned.
    ShowPopup({this, [this, mode, totalStages, indexStagesClear] {
                   HideAllPopup();
                   ShowPage();
                   popups->SetActive(true);
                   _bossBattleOverPopup->ShowOverPopUp(mode, totalStages, indexStagesClear);
               }});
}

// Alone: a pause popup that the player closed would otherwise come back with it.
void PopupPage::ShowSkipBossBattle(const Delegate<>& startAttackBeforeHidePage, const Delegate<>& destroyBoss) {
    HideAllPopup();
    ShowPage();
    _skipBossBattlePopup->SetActionSkipBossBattle(startAttackBeforeHidePage, destroyBoss);
}
