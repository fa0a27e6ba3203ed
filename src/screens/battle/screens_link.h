// Hands what the battle asks of its interface to the HUD, the popup host and the tutorial.
#pragma once

#include "battle/seams/battle_screens.h"
#include "screens/battle/game_page.h"
#include "screens/battle/popup_page.h"

class ScreensLink : public Component, public BattleScreens {
public:
    ScreensLink(GamePage& hud, PopupPage& popups) : hud(hud), popups(popups) {}

    void ShowBulletLevel(int level) override { hud->BulletLevelView->SetLevel(level); }
    void InitHpBar(float hp, int bars) override { hud->BossHpBar->InitHpBar(hp, bars); }
    void UpdateHp(float hp) override { hud->BossHpBar->UpdateHp(hp); }

    void CheckShowOver() override { popups->CheckShowOver(); }
    void ShowEndlessPopup(bool isGameOver) override { popups->ShowEndlessPopup(isGameOver); }
    void ShowHalloweenPopup() override { popups->ShowHalloweenPopup(); }
    void ShowGameWinPopup() override { popups->ShowGameWinPopup(); }
    void CheckShowWin() override { popups->CheckShowWin(); }
    void LeaveTryOut() override { popups->LeaveTryOut(); }

    void ShowTutorialStep(TutorialKey key, SceneObject* target) override;

private:
    void OnAttach() override { Offer(this); }

    Handle<GamePage> hud;
    Handle<PopupPage> popups;
};
