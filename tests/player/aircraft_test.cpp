/*
 * Checks how the aircraft is steered and how it dies, revives and wins, on the battlefield that
 * FlightTest builds. A test first sets State(), the items or the card, then loads a battle with
 * Enter or Fly, acts through the finger or HitPlayer, and lets time pass with Run. It then reads
 * the position, Alive(), the losses and what the fake screens were shown. Many waits lie just
 * before and just after the moment at which something is due, so a changed duration in the game
 * needs changed waits here.
 */
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/flow/game_controller.h"
#include "battle/game_config.h"
#include "engine/core/time.h"
#include "player/flight_test.h"
#include "player/weapons/player_attack.h"

namespace {

using testing::IsEmpty;

using Steering = FlightTest;
using Life = FlightTest;

TEST_F(Steering, DraggingMovesByTheFingersMotionTimesTheSensitivity) {
    for (const float sensitivity : {1.0f, 2.0f}) {
        GameConfig::SetSensitive(sensitivity);
        Fly();
        Press({-1, 1});
        EXPECT_THAT(Plane().Position(), Near(0, -4));
        Drag({-0.5f, 1.5f});
        // The finger moves by (0.5, 0.5), so at a sensitivity of 2 the aircraft goes from (0, -4)
        // to (1, -3). Where the finger went down plays no part.
        EXPECT_THAT(Plane().Position(), Near(0.5f * sensitivity, -4 + 0.5f * sensitivity));
        Lift();
    }
}

TEST_F(Steering, ADragPastTheEdgeComesBackAtOnce) {
    Fly();
    Press({-2, 0});
    Drag({2.5f, -3});
    Step(3);
    // The motion of (4.5, -3) would lead to (4.5, -7), and the edge holds the aircraft at (3, -5).
    EXPECT_THAT(Plane().Position(), Near(3, -5));
    Drag({2, -3});
    // Half a unit back counts from the edge, 3 - 0.5 = 2.5. If the overshoot were remembered, 4.5
    // - 0.5 = 4 would still be held at 3.
    EXPECT_THAT(Plane().Position(), Near(2.5f, -5));
}

TEST_F(Steering, TheFingerModeFliesToJustAboveTheFingerAtALimitedSpeed) {
    GameConfig::MoveMode = 0;
    Fly();
    Press({0, 1});
    // One step is a sixtieth of a second, so at 100 units per second the aircraft covers about
    // 1.67 of the 6 units up to its goal, one unit above the finger.
    EXPECT_THAT(Plane().Position(), Near(0, -4 + 100.0f / 60));
    Step(4);
    EXPECT_THAT(Plane().Position(), Near(0, 2));
    Drag({1, 4.8f});
    Step(4);
    // One unit above the finger would be 5.8, but the field ends at 5.
    EXPECT_THAT(Plane().Position(), Near(1, 5));
}

TEST_F(Steering, APressThatBeginsOnAButtonNeverSteers) {
    Fly();
    Press(bombButton->Position());
    Drag({0, 0});
    // The first drag leaves the button and the second moves over free space, so a finger that was
    // let in after leaving the button would show here.
    Drag({1, 1});
    EXPECT_THAT(Plane().Position(), Near(0, -4));
}

TEST_F(Steering, IsLockedDuringEachEntryAndAFingerHeldThroughTheLockMustPressAgain) {
    // The finger is dragged once during the lock and once after about 1.8 seconds, and neither may
    // move the aircraft. The new press straight afterwards does steer, which shows that the lock
    // was over and only the old press was being ignored.
    const auto expectLockedThenFree = [this](Vec2 pressedAt) {
        Press(pressedAt);
        Run(0.5f);
        Drag({1, 0});
        Run(1.3f);
        Drag({2, 0});
        EXPECT_THAT(Plane().Position(), Near(0, -4));
        Lift();
        Press({2, 0});
        Drag({3, 0});
        EXPECT_THAT(Plane().Position(), Near(1, -4));
        Lift();
    };
    for (const bool onTheBombButton : {false, true}) {
        const Vec2 pressedAt = onTheBombButton ? bombButton->Position() : Vec2{0, 0};
        Enter();
        expectLockedThenFree(pressedAt);
        // The revival brings a second entry with the same lock, so the same steps are run again
        // from there.
        Plane().HitPlayer();
        Run(2);
        Plane().RevivePlayer();
        expectLockedThenFree(pressedAt);
    }
}

TEST_F(Life, TheStartItemIsSpentAndSetsTheBulletLevel) {
    struct Case {
        int item, owned, level;
    };
    State().ModePlay = ModePlay::Normal;
    // The last case chooses an item of which none is owned: the level stays at 1 and the count at
    // 0 instead of going below it.
    for (const auto [item, owned, level] : {Case{0, 1, 3}, {1, 1, 5}, {2, 1, 10}, {2, 0, 1}}) {
        Player().NumberItem()[item] = owned;
        State().ItemUse = item;
        Enter();
        EXPECT_EQ(screens->BulletLevel, level);
        EXPECT_EQ(Player().GetNumberItem(item), 0);
    }
}

TEST_F(Life, OneStartItemLastsForAllTheFightsOfTheLadder) {
    Player().NumberItem()[2] = 2;
    State().ItemUse = 2;
    // Two items less one for the first fight leaves one, and the next two fights keep level 10
    // without taking another.
    for (int fight = 0; fight < 3; ++fight) {
        Enter();
        EXPECT_EQ(Plane().PlayerBulletLevel(), 10);
        EXPECT_EQ(Player().GetNumberItem(2), 1);
    }
}

TEST_F(Life, BulletsEnemiesAndRocksKillButGiftBoxesDoNot) {
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] {
             PlaceBullet({0, -3.5f});
         },
         false},
        {[] {
             PlaceEnemy({0, -4});
         },
         false},
        {[] {
             EnemyPool::Instance()->SpawnRandomRock(EnemyPool::RockType::Big).SetPosition({0, -4});
         },
         false},
        {[] {
             EnemyPool::Instance()->SpawnGiftBox().SetPosition({0, -4});
         },
         true},
    };
    // The second value tells whether the aircraft survives. The ship's weapon is silent so that it
    // can't shoot the thing away before the two touch.
    for (const auto& [place, survives] : cases) {
        FlyHoldingFire();
        place();
        Run(0.2f);
        EXPECT_EQ(Alive(), survives);
    }
}

TEST_F(Life, ADeathClearsOnlyOurFireAndIsReportedOnceEvenDuringAPause) {
    State().DroneIndex = 0;
    Fly();
    Run(0.5f);
    PlaceBullet({2, 4});
    // Both kinds of shot must be in the air before the death, or finding none afterwards would
    // prove nothing.
    ASSERT_FALSE(Spawned<BulletPool>().empty() || Spawned<DroneBulletPool>().empty());
    Plane().HitPlayer();
    EXPECT_THAT(Spawned<BulletPool>(), IsEmpty());
    EXPECT_THAT(Spawned<DroneBulletPool>(), IsEmpty());
    EXPECT_EQ(Spawned<EnemyBulletPool>().size(), 1u);

    Time::SetScale(0);
    // The loss is due about 1.5 seconds after the death, even with time stopped. The second hit at
    // 1.4 seconds must not start that wait again, or there would be no report yet at 1.6.
    Run(1.4f);
    Plane().HitPlayer();
    EXPECT_EQ(losses, 0);
    Run(0.2f);
    EXPECT_EQ(losses, 1);
    Run(3);
    EXPECT_EQ(losses, 1);
}

TEST_F(Life, ARevivalHalvesTheBulletLevelEndsSuperModeAndFightsOn) {
    State().DroneIndex = 0;
    // An odd level is first raised to the next even one, and shown so.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {1, {2, 1}}, {2, {1}}, {3, {4, 2}}, {9, {10, 5}}, {10, {5}}};
    for (const auto& [before, shown] : cases) {
        Fly();
        Plane().SetPlayerBulletLevel(before);
        Plane().SetSuper();
        Plane().HitPlayer();
        Run(2);
        Time::SetScale(0);
        // Cleared just before the revival, so that the list holds only the levels shown from there
        // on.
        screens->BulletLevels.clear();
        Plane().RevivePlayer();
        Run(1.5f);
        EXPECT_EQ(screens->BulletLevels, shown) << before;
        EXPECT_TRUE(State().IsRevive);
        EXPECT_FALSE(Plane().IsSuper);
        EXPECT_THAT(Plane().Position(), Near(0, -4));
        EXPECT_FALSE(Spawned<BulletPool>().empty() || Spawned<DroneBulletPool>().empty());
    }
}

TEST_F(Life, NothingKillsFromTheRevivalToTheEndOfTheBlinkWhichFollowsAChangeOfShip) {
    Fly();
    Plane().HitPlayer();
    Run(2);
    Plane().RevivePlayer();
    Plane().HitPlayer();
    ASSERT_TRUE(Alive());

    Run(0.5f);
    Plane().ChangePlayer(1);
    const Skeleton& ship = Plane().CurPlayer->ShipAni();
    float faintest = 1;
    // The 90 steps are a second and a half, with a hit tried before each of them. Together with
    // the half second before the change of ship this covers the protection almost to its end.
    for (int step = 0; step < 90; ++step) {
        Plane().HitPlayer();
        Step();
        faintest = std::min(faintest, ship.Tint.a);
    }
    ASSERT_TRUE(Alive());
    EXPECT_LT(faintest, 0.2f);
    EXPECT_EQ(ship.Current(), "Idle_2");

    // The same hit that was ignored during the blink must kill now, so protection ends together
    // with it.
    Run(0.2f);
    EXPECT_EQ(ship.Tint.a, 1);
    EXPECT_EQ(ship.Current(), "Idle_1");
    Plane().HitPlayer();
    EXPECT_FALSE(Alive());
}

TEST_F(Life, TheShortFlickerLastsASecondAndAHalf) {
    Fly();
    Plane().StartRoutine(Plane().FadeUndead());
    Run(1.4f);
    EXPECT_TRUE(Plane().IsUnDead());
    Run(0.2f);
    EXPECT_FALSE(Plane().IsUnDead());
}

TEST_F(Life, AQuitOrAWinCancelsWhatADeathOrARevivalHadPending) {
    // Both endings are tried twice, first with a loss still waiting to be reported and then with a
    // revival that hasn't finished. Two seconds are enough for either to arrive if it weren't
    // cancelled.
    const std::function<void()> endings[] = {[] { GameController::Instance->StopGame(); },
                                             [] { Plane().SetPlayerWin(); }};
    for (const auto& end : endings) {
        Fly();
        Plane().HitPlayer();
        end();
        Run(2);
        EXPECT_EQ(losses, 0);

        Fly();
        int revivals = 0;
        EventDispatcher::AddListener<GameEvent::OnRevive>(screens.Get(), [&revivals] { ++revivals; });
        Plane().HitPlayer();
        Plane().RevivePlayer();
        end();
        Run(2);
        EXPECT_EQ(revivals, 0);
    }
}

TEST_F(Life, ALifeCardRevivesWithoutEndingAPause) {
    Equip(CardType::Life, {1, 0, 0});
    Fly();
    // The card's first number is 1, so a single kill earns the one life that the first hit uses
    // up.
    Kill(1);
    Plane().HitPlayer();
    Time::SetScale(0);
    Run(2);
    EXPECT_TRUE(Alive());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(losses, 0);

    Time::SetScale(1);
    // Lets the protection after the revival pass, so that the next hit counts. No life is left by
    // then, and it ends in a loss.
    Run(2.5f);
    Plane().HitPlayer();
    Run(2);
    EXPECT_FALSE(Alive());
    EXPECT_EQ(losses, 1);
}

TEST_F(Life, AWinFliesOffInPeaceAndOnlyARealLevelOpensThePopup) {
    struct Case {
        ModePlay mode;
        bool tryOut, tutorial, popup;
    };
    State().DroneIndex = 0;
    for (const auto [mode, tryOut, tutorial, popup] : {Case{ModePlay::Normal, false, false, true},
                                                       {ModePlay::Normal, true, false, false},
                                                       {ModePlay::Normal, false, true, false},
                                                       {ModePlay::Boss, false, false, false}}) {
        // The battle is loaded in the boss mode, where the fixture's ladder sends nothing. The
        // mode under test is set only afterwards, in time for the win.
        State().ModePlay = ModePlay::Boss;
        Fly();
        State().ModePlay = mode;
        State().IsTry = tryOut;
        TutorialState::InTutorialLvl = tutorial;
        PlaceBullet({0, 4});
        Plane().SetPlayerWin();
        EXPECT_THAT(Spawned<EnemyBulletPool>(), IsEmpty());
        // A hit after the win must do nothing, even while the aircraft is still flying off.
        Plane().HitPlayer();
        Run(2.4f);
        EXPECT_THAT(Plane().Position(), Near(0, 10));
        EXPECT_TRUE(Alive());
        EXPECT_FALSE(Plane().CurPlayer->IsAttacking);
        EXPECT_THAT(screens->Shown, IsEmpty());
        Run(0.2f);
        // The bool is compared with a count, so true asks for exactly one popup and false for
        // none. At 2.4 seconds nothing may be shown yet.
        EXPECT_EQ(std::ranges::count(screens->Shown, "CheckWin"), popup);
    }
}

} // namespace
