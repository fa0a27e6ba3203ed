// What is shown over a battle: the score, the wave, the bullet level and the skills, and a card when it ends.
#pragma once

#include "battle/seams/battle_screens.h"
#include "engine/widgets/label.h"
#include "framework/events/game_event.h"

class BattleOverlay : public Component, public BattleScreens {
public:
    void ShowBulletLevel(int level) override;
    void CheckShowOver() override;
    void ShowGameWinPopup() override;
    void CheckShowWin() override { ShowGameWinPopup(); }
    void ShowEndlessPopup(bool /*isGameOver*/) override { ShowDefeat(); }
    void ShowHalloweenPopup() override { ShowDefeat(); }
    void LeaveTryOut() override { Leave(); }

    // The campaign has no boss and no tutorial so far.
    void InitHpBar(float /*hp*/, int /*bars*/) override {}
    void UpdateHp(float /*hp*/) override {}
    void ShowTutorialStep(TutorialKey /*key*/, SceneObject* /*target*/) override {}

private:
    struct Choice {
        std::string text;
        std::function<void()> action;
    };

    void OnAttach() override;
    void Wake() override;

    void AnnounceWave(const GameEvent::OnStartWave& wave);
    void ShowDefeat();
    /// Holds the battle until one of the choices is made.
    void ShowCard(const std::string& title, const std::string& text, const std::vector<Choice>& choices);
    /// For this level of the campaign, or else for the title.
    static void Leave(std::optional<int> level = {});

    Handle<Label> score, waveCount, banner, bulletLevel;
    Handle<SceneObject> card;
};
