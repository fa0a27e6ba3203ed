// What the game announces: the phases of a battle, which go over the bus, and changes of balances and settings.
#pragma once

#include "engine/core/signal.h"
#include "framework/events/battle_kinds.h"
#include "framework/events/event_dispatcher.h"

class GameEvent {
public:
    struct OnStartGame {
        int itemId = 0;
        int shipId = 0;
        int droneId = 0;
    };
    /// Shortly after the start, and after each revival.
    struct OnStartAttack {};
    struct OnStartWave {
        int currentWave = 0;
        int totalWave = 0;
        float combatPower = 0;
        ModePlay modePlay = ModePlay::Normal;
        WaveType waveType = WaveType::Enemy;
    };
    struct OnEndWave {};
    struct OnRevive {};
    /// The battle is being torn down.
    struct OnStopGame {};
    struct OnChangeDrone {
        int droneId = 0;
    };
    struct OnStartNormalMode {};
    struct OnStartBossMode {};
    struct OnStartEndlessMode {};
    struct OnWarningBoss {};

    static void ChangeDrone(int droneId) { EventDispatcher::Dispatch(OnChangeDrone{droneId}); }

    // These need no reset between runs, because every listener ends with its owner.

    /// The new balance.
    static inline Signal<int> OnGoldChanged, OnGemChanged;
    /// The fuel and its maximum.
    static inline Signal<int, int> OnFuelChanged;
    static inline Signal<> OnMoveModeChanged, OnMusicStateChanged, OnSoundStateChanged;
};
