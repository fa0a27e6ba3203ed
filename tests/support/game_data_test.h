// The fixture of tests that need the player's state: a game with its own save and calendar, started and one step in.
#pragma once

#include "data/game_data.h"
#include "data/timers/count_down_controller.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

class GameDataTest : public EngineTest {
protected:
    GameDataTest() {
        options.dataFolder = folder.Path();
        Restart();
        Calendar::Set(DateTime(2025, 3, 10, 9));
        Launch();
    }
    ~GameDataTest() override { runtime.reset(); }

    static GameData& Data() { return GameData::Instance(); }
    static PlayerInfo& Player() { return Data().PlayerInfo; }
    static AircraftData& Aircraft() { return Data().CurrentAircraftData; }
    static CountDownController& Timers() { return CountDownController::Instance(); }

    void Launch() {
        Data();
        Step();
    }

    /// Ends the run without letting it save anything more. The next run begins `seconds` later, not yet launched.
    void Kill(double seconds = 0) {
        std::map<std::string, std::string> stored;
        for (const std::string& key : Preferences::Keys())
            stored[key] = Preferences::GetString(key);
        Restart();
        Calendar::Jump(TimeSpan::FromSeconds(seconds));
        Preferences::DeleteAll();
        for (const auto& [key, value] : stored)
            Preferences::SetString(key, value);
    }

    void KillAndLaunch(double seconds = 0) {
        Kill(seconds);
        Launch();
    }

    void QuitAndLaunch(double seconds = 0) {
        runtime->SetPaused(true);
        KillAndLaunch(seconds);
    }

    void PauseFor(double seconds) {
        runtime->SetPaused(true);
        Calendar::Jump(TimeSpan::FromSeconds(seconds));
        runtime->SetPaused(false);
    }

private:
    TempFolder folder;
};
