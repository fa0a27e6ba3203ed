// The scene of every battle, and the way into it.
#pragma once

class SceneObject;

inline constexpr const char* BattleSceneName = "InGameScene";

void BuildBattleScene(SceneObject& root);

/// Flies a level of the campaign with what the player has equipped. After the last level it is the first again.
void FlyLevel(int index);
