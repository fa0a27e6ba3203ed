/*
 * Checks the bomb and the equipped cards, from the tap on a button to the damage, counts and
 * countdown texts that follow. Equip comes before the battle is loaded, and most tests then use
 * FlyHoldingFire, so that the damage they read comes from the skill and not from the ship's
 * weapon. Targets get Tough health to outlast the hits, while Kill supplies the deaths that charge
 * some cards. Each test begins with two bombs.
 */
#include "battle/enemies/rock.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/flow/game_controller.h"
#include "player/cards/bomb.h"
#include "player/cards/card_effect_controller.h"
#include "player/cards/life_card.h"
#include "player/cards/skill_bar.h"
#include "player/flight_test.h"

namespace {

using testing::IsEmpty;

class Cards : public FlightTest {
protected:
    Cards() { Bombs() = 2; }

    // Returns a reference into the player's items, so the constructor can set the count through
    // it.
    static int& Bombs() { return Player().NumberItem()[BombItem]; }
    static std::string Text(const Handle<ButtonSkill>& button, std::string_view label) {
        return button->Object().FindChild(label)->Get<Label>().Text();
    }
};

TEST_F(Cards, TheBombHurtsEverythingAndClearsTheEnemiesFire) {
    FlyHoldingFire();
    EnemyBase& guarded = PlaceEnemy({2, 3});
    guarded.NoDam = true;
    // The part hangs under the guarded enemy and isn't an object of the pool, yet the bomb must
    // hurt both, and NoDam must not protect the first.
    auto& part = guarded.Object().AddChild("Part").Add<EnemyBase>();
    part.CurHp = part.Hp = Tough;
    PlaceEnemy({-2, 3}, 100);
    EnemyPool::Instance()->SpawnGiftBox().SetPosition({1, 4});
    PlaceBullet({1, 3});

    Tap(*bombButton);
    EXPECT_EQ(DamageTo(guarded), 100);
    EXPECT_EQ(DamageTo(part), 100);
    // Only the guarded enemy remains in the pool. The enemy with 100 health and the gift box are
    // both gone.
    EXPECT_EQ(Spawned<EnemyPool>().size(), 1u);
    EXPECT_THAT(Spawned<EnemyBulletPool>(), IsEmpty());
    EXPECT_EQ(State().BombCount, 1);
    EXPECT_EQ(Text(bombButton, "Count"), "1");
}

TEST_F(Cards, AButtonFadesWhileTheAircraftFliesUnderItAndStillTakesATap) {
    FlyHoldingFire();
    const auto alpha = [](const Handle<ButtonSkill>& button) { return button->Object().Get<CanvasGroup>().Alpha; };
    Plane().SetPosition(bombButton->RectTrans().WorldRect().Center() + Vec2{0.4f, 0.3f});
    Run(0.3f);
    EXPECT_FLOAT_EQ(alpha(bombButton), 0.3f);
    EXPECT_FLOAT_EQ(alpha(cardButton), 1);
    Tap(*bombButton);
    EXPECT_EQ(State().BombCount, 1);

    Plane().SetPosition({0, -4});
    Run(0.1f);
    // A tenth of a second after the aircraft has left, the button is already brighter but not yet
    // full: it fades over time and doesn't switch.
    EXPECT_GT(alpha(bombButton), 0.3f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(alpha(bombButton), 1);
}

TEST_F(Cards, TheBombWaitsForItsCooldownWhichACardShortensAndNeedsAnItem) {
    Equip(CardType::CooldownBomb, {27, 0, 0});
    FlyHoldingFire();
    EXPECT_FALSE(cardButton->Object().ActiveSelf());
    Tap(*bombButton);
    Run(0.5f);
    // With this card the whole wait is about 3 seconds, so 2.5 are left after half a second. The
    // tap that follows comes too early and spends nothing.
    EXPECT_EQ(Text(bombButton, "Countdown"), "2.5");
    Tap(*bombButton);
    EXPECT_EQ(Bombs(), 1);
    Run(2.5f);
    EXPECT_EQ(Text(bombButton, "Countdown"), "");
    Tap(*bombButton);
    EXPECT_EQ(Bombs(), 0);
    Run(3.1f);
    // The cooldown has passed but no bomb is left, so the tap must neither count as a use nor
    // start a countdown.
    Tap(*bombButton);
    EXPECT_EQ(State().BombCount, 2);
    EXPECT_EQ(Text(bombButton, "Countdown"), "");
}

TEST_F(Cards, MissilesTakeTheBombsPlaceAndEndWithTheBattle) {
    Equip(CardType::Missiles, {50, 10, 2});
    FlyHoldingFire();
    std::vector<EnemyBase*> wall;
    // Nine enemies from -3.5 to 3.5. The step of 0.875 is exact in binary, so the last one isn't
    // lost to rounding.
    for (float x = -3.5f; x <= 3.5f; x += 0.875f)
        wall.push_back(&PlaceEnemy({x, 0}));
    Tap(*bombButton);
    Run(0.5f);
    EXPECT_EQ(Spawned<BulletPool>().size(), 3u);
    Run(3);
    float total = 0;
    for (const EnemyBase* enemy : wall)
        total += DamageTo(*enemy);
    // Ten hits of 50, as the card's first two numbers say, no matter which enemies took them.
    EXPECT_EQ(total, 500);
    EXPECT_EQ(Bombs(), 1);

    // Launched and stopped at once: the missiles still to come must be cancelled too, not only
    // those in the air.
    CardEffectController::Instance()->LaunchMissile();
    GameController::Instance->StopGame();
    Run(0.5f);
    EXPECT_THAT(Spawned<BulletPool>(), IsEmpty());
}

TEST_F(Cards, TheShieldRaisesItselfOnItsCooldownAndStopsOnlyBullets) {
    Equip(CardType::Shield, {2, 5, 0});
    FlyHoldingFire();
    const SceneObject& shield = *CardEffectController::Instance()->Object().FindChild("Shield");
    Tap(*cardButton);
    Run(3.3f);
    EXPECT_FALSE(shield.ActiveSelf());
    Run(0.5f);
    // Starts 1.5 units above the aircraft and flies 5 units a second, so within the half second it
    // would have hit if the shield weren't up.
    PlaceBullet({0, -2.5f});
    Run(0.5f);
    EXPECT_TRUE(Alive());
    EXPECT_THAT(Spawned<EnemyBulletPool>(), IsEmpty());
    Run(1.5f);
    EXPECT_FALSE(shield.ActiveSelf());
    Run(3);
    EXPECT_TRUE(shield.ActiveSelf());
    // The shield is up here, and the touch of an enemy kills all the same.
    PlaceEnemy({0, -4});
    Step();
    EXPECT_FALSE(Alive());
}

TEST_F(Cards, PowIsChargedByKillsAndHurtsOnceWithinItsRadius) {
    Equip(CardType::POW, {40, 3, 450});
    FlyHoldingFire();
    const float radius = 450 / ArtUnitsPerWorldUnit;
    // The aircraft is at y = -4, so one enemy stands exactly a radius above it and the other half
    // a unit beyond.
    const EnemyBase &inside = PlaceEnemy({0, radius - 4}), &outside = PlaceEnemy({0, radius - 3.5f});
    // A rock has no hit part for the blast to reach.
    auto& rock = EnemyPool::Instance()->SpawnRandomRock(EnemyPool::RockType::Big).Get<Rock>();
    rock.SetPosition({-1.5f, -2.5f});
    rock.MoveSpeed = 0;
    rock.CurHp = rock.Hp = Tough;
    // The card asks for three kills, so the tap after two does nothing. The third charges it, but
    // the blast still waits for a tap.
    Kill(2);
    Tap(*cardButton);
    EXPECT_FALSE(CardEffectController::Instance()->IsPowStill());
    Kill(1);
    Run(1.5f);
    EXPECT_EQ(DamageTo(inside), 0);

    Tap(*cardButton);
    Kill(2);
    Run(2.2f);
    EXPECT_EQ(DamageTo(inside), 40);
    EXPECT_EQ(DamageTo(outside), 0);
    EXPECT_EQ(DamageTo(rock), 0);
    EXPECT_EQ(Text(cardButton, "Countdown"), "3") << "kills during the blast don't count";

    // Three new kills charge the card once more, and the second blast brings the damage from 40 to
    // 80.
    Kill(3);
    Run(1);
    Tap(*cardButton);
    Run(1);
    EXPECT_EQ(DamageTo(inside), 80);
}

TEST_F(Cards, KillsEarnUpToThreeLivesAndSpendingOneStartsTheCountAgain) {
    Equip(CardType::Life, {2, 0, 0});
    FlyHoldingFire();
    // Two kills make a life, so three give one life and leave one kill over. With nine more there
    // would be enough for six, but the count stops at three.
    Kill(3);
    EXPECT_EQ(Text(cardButton, "Count"), "1");
    Kill(9);
    Tap(*cardButton);
    EXPECT_EQ(Text(cardButton, "Count"), "3");
    EXPECT_EQ(Text(cardButton, "Countdown"), "");

    Plane().HitPlayer();
    Run(1.6f);
    EXPECT_TRUE(Alive());
    EXPECT_EQ(Text(cardButton, "Count"), "2");
    // Exactly two kills bring the spent life back, so the kills made while the lives were full
    // weren't saved up.
    Kill(2);
    EXPECT_EQ(Text(cardButton, "Count"), "3");
}

TEST_F(Cards, NeitherLivesNorTheirCountCarryIntoTheNextBattle) {
    Equip(CardType::Life, {1, 0, 0});
    Fly();
    Kill(2);
    ASSERT_EQ(LifeCard::GetCurrentLife(), 2);

    State().IsTry = true;
    Fly();
    // A try-out earns no lives, so if the hit ended in a revival, the life would have come from
    // the battle before.
    Kill(2);
    Plane().HitPlayer();
    Run(2);
    EXPECT_EQ(losses, 1);
}

TEST_F(Cards, TryOutsAndTheHalloweenModeHaveNoSkills) {
    Equip(CardType::Shield, {2, 5, 0});
    // Each round meets just one of the two conditions, so either of them alone must hide both
    // buttons.
    for (const bool tryOut : {true, false}) {
        State().IsTry = tryOut;
        State().ModePlay = tryOut ? ModePlay::Normal : ModePlay::Halloween;
        Enter();
        EXPECT_FALSE(bombButton->Object().ActiveSelf() || cardButton->Object().ActiveSelf());
    }
}

TEST_F(Cards, TheTutorialHoldsTheBombBackUntilItIsExplained) {
    TutorialState::InTutorialLvl = true;
    Fly();
    Tap(*bombButton);
    EXPECT_EQ(Bombs(), 2);
    Scene::Find<SkillBar>()->ShowBombButton();
    Step();
    Tap(*bombButton);
    EXPECT_EQ(Bombs(), 1);
}

} // namespace
