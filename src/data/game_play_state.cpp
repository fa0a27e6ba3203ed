/*
 * Both ways of changing the score here end in `SetInGameScore`, which stores the value before
 * raising the signal, so that listeners read the new one.
 */
#include "data/game_play_state.h"

#include "data/saturate.h"
#include "engine/core/random.h"

void GamePlayState::SetInGameScore(int score) {
    InGameScore = score;
    OnInGameScoreChanged.Raise();
}

void GamePlayState::AddInGameScore(int score) {
    SetInGameScore(SaturatingAdd(InGameScore, score));
}

void GamePlayState::CalculateShowAdsInStart(float percent) {
    IsShowAdsInStart = float(Random::Range(0, 99)) < percent;
}
