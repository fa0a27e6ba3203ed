// The fixture of tests that need the player's state: a game with its own save and calendar, started and one step in.
#pragma once

#include "data/game_data.h"
#include "data/timers/count_down_controller.h"
#include "support/engine_test.h"

class GameDataTest : public EngineTest {
protected:
    GameDataTest() {
        UseDataFolder();
        Calendar::Set(DateTime(2025, 3, 10, 9));
        Launch();
    }

    static GameData& Data() { return GameData::Instance(); }
    static PlayerInfo& Player() { return Data().PlayerInfo; }
    static AircraftData& Aircraft() { return Data().CurrentAircraftData; }
    static CountDownController& Timers() { return CountDownController::Instance(); }

    void Launch() {
        Data();
        Step();
    }

    /// After the step under way, whose writes therefore reach the save.
    void KillAndLaunch(double secondsAway = 0) {
        Step();
        KillAndRestart(TimeSpan::FromSeconds(secondsAway));
        Launch();
    }

    void QuitAndLaunch(double secondsAway = 0) {
        Restart(TimeSpan::FromSeconds(secondsAway));
        Launch();
    }

    void PauseFor(double seconds) {
        runtime->SetPaused(true);
        Calendar::Jump(TimeSpan::FromSeconds(seconds));
        runtime->SetPaused(false);
    }
};
