// Hands what the battle asks of its interface to the HUD, the popup host and the tutorial.
#pragma once

#include "battle/seams/battle_screens.h"
#include "modes/ladder/ladder_popups.h"
#include "screens/battle/hud/game_page.h"
#include "screens/battle/popups/popup_page.h"

// Stands behind both of the battle's interfaces and forwards their calls: the bullet level and the
// boss bar go to the HUD, the results and offers to the popup host. ShowTutorialStep is the one
// call with logic of its own, as it may touch the HUD, the tutorial or the way out of the level.
// The link holds handles to the two pages and offers itself on being attached.
class ScreensLink : public Component, public BattleScreens, public LadderPopups {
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

    void ShowGameWinBossBattle(BossBattleMode mode, const std::vector<int>& gifts, int gem, int coin, int totalStages,
                               int cleared) override {
        popups->ShowGameWinBossBattle(mode, gifts, gem, coin, totalStages, cleared);
    }
    // The popup host takes no ad position, so that argument ends here.
    void ShowGameOverBossBattle(BossBattleMode mode, int totalStages, int cleared,
                                const std::string& /*adsPos*/) override {
        popups->ShowGameOverBossBattle(mode, totalStages, cleared);
    }
    void ShowSkipBossBattle(const Delegate<>& attack, const Delegate<>& destroy) override {
        popups->ShowSkipBossBattle(attack, destroy);
    }

private:
    void OnAttach() override {
        // One object serves two interfaces, and each offer registers it under just one of them.
        BattleScreens::Offer(this);
        LadderPopups::Offer(this);
    }

    Handle<GamePage> hud;
    Handle<PopupPage> popups;
};
