// The battle's HUD: the score, the round's banner, the bullet level, the boss's life, the skills and the pause button.
#pragma once

#include "framework/events/game_event.h"
#include "player/cards/skill_bar.h"
#include "screens/battle/hud/gauges.h"
#include "ui/pages/page_base.h"

class GamePage : public PageBase {
public:
    Handle<PlayerBulletLevelView> BulletLevelView;
    Handle<::BossHpBar> BossHpBar;
    Handle<SkillBar> Skills;

    void ViewWave(std::string content);
    void ResetInfor() { ShowScore(0); }
    static void ButtonPauseClick();

private:
    void Build() override;
    void Wake() override;
    void OnEnable() override { BossHpBar->Hide(); }
    void OnApplicationPause(bool paused) override;

    void OnStartWave(const GameEvent::OnStartWave& wave);
    void ShowScore(int score);

    Handle<Label> TxtWave, TxtScore;
    Handle<PageAnimator> WaveViewAnim;
};
