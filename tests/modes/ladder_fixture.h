// The fixture of the boss ladder's fights: a battle scene with the real aircraft and bosses, and popups that only note
// what they were asked to show.
#pragma once

#include "battle/battlefield.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "bosses/frame/boss.h"
#include "bosses/frame/boss_file.h"
#include "data/bosses/boss_info_data.h"
#include "data/game_play_state.h"
#include "engine/core/time.h"
#include "modes/ladder/boss_battle_controller.h"
#include "modes/ladder/ladder_popups.h"
#include "platform/sound/sound_controller.h"
#include "platform/start_platform.h"
#include "player/aircraft/player_controller.h"
#include "player/templates.h"
#include "support/fake_screens.h"
#include "support/game_data_test.h"
#include "support/ladder_keys.h"

// Each show call records its arguments and does nothing else, so a test reads Shown for the order
// of the popups and the other fields for the latest call's values. OnAttach offers the object as
// it joins the scene.
class FakeLadderPopups : public Component, public LadderPopups {
public:
    struct Win {
        BossBattleMode mode;
        std::vector<int> gifts;
        int gem, coin, total, cleared;
    };
    std::vector<std::string> Shown;
    std::optional<Win> LastWin;
    // Stays at -1 until a game-over popup is asked for, which keeps "not shown" apart from "shown
    // with 0 bosses cleared".
    int OverCleared = -1;
    // The two choices handed to the latest skip popup. Nothing here runs them; a test does so in
    // the player's place.
    Delegate<> Attack, Destroy;

    void ShowGameWinBossBattle(BossBattleMode mode, const std::vector<int>& gifts, int gem, int coin, int total,
                               int cleared) override {
        Shown.emplace_back("Win");
        LastWin = Win{mode, gifts, gem, coin, total, cleared};
    }
    void ShowGameOverBossBattle(BossBattleMode, int, int cleared, const std::string& label) override {
        Shown.push_back("Over " + label);
        OverCleared = cleared;
    }
    void ShowSkipBossBattle(const Delegate<>& attack, const Delegate<>& destroy) override {
        Shown.emplace_back("Skip");
        Attack = attack;
        Destroy = destroy;
    }

private:
    void OnAttach() override { Offer(this); }
};

class LadderTest : public GameDataTest {
protected:
    LadderTest() {
        StartPlatform();
        Scene::PersistentRoot().AddChild("Sound").Add<SoundController>();
        RegisterBattleTemplates();
        RegisterPlayerTemplates();
        RegisterBossTemplates();
        // The builder runs at each load of "LadderFight", not here, so popups is set anew for
        // every fight and is of no use before the first one.
        Scene::Register("LadderFight", [this](SceneObject& root) {
            BuildBattlefield(root);
            BuildAircraft(root);
            root.AddChild("Screens").Add<FakeScreens>();
            popups = root.AddChild("Popups").Add<FakeLadderPopups>();
            root.AddChild("BossBattle").Add<BossBattleController>();
        });
        State().ModePlay = ModePlay::Boss;
        State().DroneIndex = State().ItemUse = -1;
        Player().DebugTest = false;
    }

    static GamePlayState& State() { return GamePlayState::Instance(); }
    static BossBattleLoader& Loader() { return BossBattleLoader::Instance(); }
    static BossBattleController& Controller() { return *BossBattleController::Instance; }

    /// A ladder of these bosses in Easy, the same reversed in the others; the run starts at its first boss.
    static void UseLadder(std::vector<BossBattleInfo> bosses, int kindOfGift = 0, int numOfGift = 0) {
        BossBattleData data;
        data.BossesInfoEasyMode.BossesInfoEasyMode = bosses;
        data.BossesInfoEasyMode.KindOfGift = kindOfGift;
        data.BossesInfoEasyMode.NumOfGift = numOfGift;
        data.BossesInfoEasyMode.FuelNeed = 5;
        // Easy has taken its own copy by now, so reversing leaves it alone: {1, 2, 3} runs 1, 2, 3
        // in Easy and 3, 2, 1 in Medium and Hard. The gift and fuel values are set for Easy alone.
        std::ranges::reverse(bosses);
        data.BossesInfoMediumMode.BossesInfoMediumMode = bosses;
        data.BossesInfoHardMode.BossesInfoHardMode = bosses;
        Loader().SetBossBattleData(std::make_shared<const BossBattleData>(std::move(data)));
        InstallLadderKeys(Loader());
        Loader().ResetAllLevelOfDifficult();
        Loader().SetMode(BossBattleMode::Easy);
        Loader().ResetAllLevelUI();
        Loader().BossBattleEditData = BossBattleEditData::Instance();
    }

    /// A new battle scene for the current boss, up to the end of its fly-in.
    void Fight() {
        Scene::Load("LadderFight");
        Step();
        // After 3.6 seconds the boss has to exist. A failed ASSERT returns from Fight but not from
        // the test that called it.
        Run(1.5f + 2 + 0.1f);
        ASSERT_TRUE(Controller()._boss);
        // The fly-in lasts its distance divided by its speed; the arrival height differs by boss
        // because its offset is taken off. The extra 0.1 second carries the run past the arrival.
        Run((BossBattleController::EntryHeight - ArrivalOf(BossKey())) / BossBattleController::EntrySpeed + 0.1f);
    }

    /// Runs for so many seconds of the battle's own clock, which slows at a boss's death.
    void RunBattle(float seconds) {
        // Slowed time makes Delta smaller, so the same battle seconds take more steps: twice as
        // many at half speed. The limit of 3600 steps ends the loop even if the clock stands
        // still.
        for (int steps = 0; seconds > 0 && steps < 60 * 60; ++steps) {
            Step();
            seconds -= Time::Delta();
        }
    }

    static int BossKey() { return Loader().CurrentBossKey; }
    static float ArrivalOf(int key) { return BossBattleController::ArrivalHeight - BossBattleController::Offset(key); }
    static Boss& Fighting() { return Controller()._boss->Get<Boss>(); }
    static void KillBoss() { Fighting().EnemyBase->TakeDamage(1e9f, true); }
    static void HitAircraft() { PlayerController::Instance->HitPlayer(); }
    static int Chests(TreasureType type) { return Data().Inventory.Treasures.at(int(type)).num; }

    Handle<FakeLadderPopups> popups;
};
