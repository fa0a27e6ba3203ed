// Starts the battle with its scene, hands over to the mode's controller, and stops it.
#pragma once

#include "framework/services/singleton.h"

class GameController : public Component {
public:
    static inline Handle<GameController> Instance;

    void StartGame(int itemUse, int shipUse, int droneUse);
    /// Ends everything that is running and empties the pools. To be called before the scene is left.
    void StopGame();

    /// For testing: switches between the two balancing rules.
    static void ChangeTypeGame();

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    Routine StartNewLevel(bool isRevive);
    void CallOnRevive() { StartRoutine(StartNewLevel(true)); }
};

class LevelManager : public Singleton<LevelManager> {
public:
    /// The selected level, counted from 1.
    static int GetLevel();

    void StopGame() { StopAllRoutines(); }

    // The test menu's wave buttons and keys come here, and change nothing: the wave loader has the jumps of its own.
    void KillAllEnemies() {}
    void ReplayCurentWave() {}
    void PlayerPreviousWave() {}

private:
    void OnAwake() override {}
};
