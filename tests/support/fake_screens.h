// Stands for the interface around a battle, and notes what the battle asks of it.
#pragma once

#include "battle/seams/battle_screens.h"

class FakeScreens : public Component, public BattleScreens {
public:
    /// The names of the popups and other endings that were asked for, in order.
    std::vector<std::string> Shown;
    std::vector<TutorialKey> TutorialSteps;
    int BulletLevel = 0;
    /// Every bullet level shown, in order.
    std::vector<int> BulletLevels;
    float BossHp = 0;

    void ShowBulletLevel(int level) override {
        BulletLevel = level;
        BulletLevels.push_back(level);
    }
    void InitHpBar(float hp, int /*bars*/) override { BossHp = hp; }
    void UpdateHp(float hp) override { BossHp = hp; }
    void CheckShowOver() override { Shown.emplace_back("Over"); }
    void ShowEndlessPopup(bool /*isGameOver*/) override { Shown.emplace_back("Endless"); }
    void ShowHalloweenPopup() override { Shown.emplace_back("Halloween"); }
    void ShowGameWinPopup() override { Shown.emplace_back("Win"); }
    void CheckShowWin() override { Shown.emplace_back("CheckWin"); }
    void LeaveTryOut() override { Shown.emplace_back("LeaveTryOut"); }
    void ShowTutorialStep(TutorialKey key, SceneObject* /*target*/) override { TutorialSteps.push_back(key); }

private:
    void OnAttach() override { Offer(this); }
};
