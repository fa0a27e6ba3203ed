// The battle's view of the interface around it: the HUD, the popups that end it, and the tutorial.
#pragma once

#include "battle/seams/seam.h"
#include "data/tutorial_state.h"

class BattleScreens : public Seam<BattleScreens> {
public:
    // The HUD

    virtual void ShowBulletLevel(int level) = 0;
    virtual void InitHpBar(float hp, int bars) = 0;
    virtual void UpdateHp(float hp) = 0;

    // The aircraft is down.

    /// In a normal battle: offers a revival, or ends the battle.
    virtual void CheckShowOver() = 0;
    virtual void ShowEndlessPopup(bool isGameOver) = 0;
    virtual void ShowHalloweenPopup() = 0;

    // The level is won.

    /// Pays the level's coins and parts, and shows them.
    virtual void ShowGameWinPopup() = 0;
    /// Shows the win popup if it is not showing yet.
    virtual void CheckShowWin() = 0;
    /// Goes back to the hangar.
    virtual void LeaveTryOut() = 0;

    // The tutorial level

    /// Shows the step unless it is done. `ShowBomb` brings out the bomb button, and `EndTutorialLvl` ends by leaving
    /// for the menus. `target` is what the step points at.
    virtual void ShowTutorialStep(TutorialKey key, SceneObject* target = nullptr) = 0;

protected:
    ~BattleScreens() = default;
};
