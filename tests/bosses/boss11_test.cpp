// The rock colossus: armour that breaks away under its share of the HP, its spray, and its return whole.
#include "battle/bullet_pools.h"
#include "battle/effects/effect_pool.h"
#include "battle/enemies/life/damage.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "bosses/boss11.h"
#include "bosses/frame/boss_fixture.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "player/drones/drone_bullet.h"

namespace {

// Spawns the boss with a small hand-made record, then drives it by direct damage calls and
// simulated time. A record with zero bullets keeps it from firing, so the armour tests see only
// the damage they deal. The pieces are collected from the boss's part list while they are still
// attached, and those pointers are used after a piece has left the boss. Damage is followed in two
// places, the boss's CurHp and the piece's own CurrentHp, because a hit may lower one or both.
class Boss11Test : public BossTest {
protected:
    Boss11& Tuned(int bullets, float rate = 0.05f, float rest = 0.5f) {
        return Spawn<Boss11>(11, ModePlay::Endless, [=](Boss11& boss) {
            Boss11Data record;
            record.Type1 = {{{2}, rate}, bullets};
            record.FireRate = rest;
            boss.AssignBossData(record);
        });
    }

    static std::vector<Boss11TriggerDamage*> Pieces(Boss& boss) {
        std::vector<Boss11TriggerDamage*> pieces;
        // The reference cast throws if a part is of another type, so a wrong part fails the test
        // instead of giving a null pointer.
        for (const auto& part : boss.EnemyBase->Part)
            pieces.push_back(&dynamic_cast<Boss11TriggerDamage&>(*part));
        return pieces;
    }
};

TEST_F(Boss11Test, BreaksOffAPieceOnceItsShareIsShotOffItAndLetsItFallAway) {
    Boss11& boss = Tuned(0);
    BossBase& life = *boss.EnemyBase;
    const std::vector<Boss11TriggerDamage*> pieces = Pieces(boss);
    ASSERT_EQ(pieces.size(), 4u);
    // With 100 HP a share is 20, so the four pieces together stand for 80 of it.
    const float hp = life.Hp, share = hp * 20 / 100;
    Boss11TriggerDamage& piece = *pieces[0];
    EXPECT_FLOAT_EQ(piece.CurrentHp(), share);

    // Hits on the body, as drones deal them, wear no piece down.
    life.TakeDamage(share, false);
    EXPECT_FALSE(piece.Broken());
    piece.TakeDamage(share * 0.75f);
    EXPECT_FALSE(piece.Broken());
    EXPECT_FALSE(piece.Object().Get<SpriteRenderer>().Enabled()) << "the skeleton wears it, and flashes with it";
    // With 100 HP, the body hit took 20 and the piece hit 15, which leaves 65.
    EXPECT_FLOAT_EQ(life.CurHp, hp - share * 1.75f) << "a hit on a piece hurts the boss";
    std::vector<PoolBehaviour*> effects;
    EffectPool::Instance()->Pool.GetAllSpawnedAsList(effects);
    // Effects may already be live, so the burst is measured as a difference from this count, taken
    // just before the breaking hit.
    const std::size_t effectsBefore = effects.size();
    piece.TakeDamage(share * 0.25f);
    ASSERT_TRUE(piece.Broken());
    EffectPool::Instance()->Pool.GetAllSpawnedAsList(effects);
    EXPECT_EQ(effects.size(), effectsBefore + 1) << "it breaks away with a burst of rubble";
    EXPECT_TRUE(piece.Object().Get<SpriteRenderer>().Enabled()) << "it shows itself as it falls";
    EXPECT_FALSE(piece.IsPart) << "homing weapons look elsewhere";
    EXPECT_EQ(piece.Object().Parent(), &EnemyPool::Instance()->Object());
    EXPECT_EQ(piece.Object().Layer, BattleLayer::None);
    EXPECT_FALSE(piece.Object().Get<Body>().Kinematic());
    // The search starts from the broken piece's own position, where it would win at distance zero
    // if it still counted.
    EXPECT_EQ(&life.GetClosestTran(piece.Object().Position()), &pieces[2]->Object())
        << "the nearest piece still attached";

    const float fallFrom = piece.Object().Position().y;
    Play(0.5f);
    EXPECT_LT(piece.Object().Position().y, fallFrom - 0.5f);
    Play(3);
    EXPECT_LT(piece.Object().Position().y, -GameConfig::Instance().BulletMoveRangY + 0.5f);
    EXPECT_FALSE(piece.Object().ActiveSelf()) << "gone below the field";
    // Still attached, the others stay where they were.
    EXPECT_TRUE(pieces[1]->IsPart);
    EXPECT_EQ(pieces[1]->Object().Parent(), &*life.ViewObj);
}

TEST_F(Boss11Test, WearsAPieceDownUnderTheAircraftsFireButNotUnderTheDronesOnlyTheBoss) {
    Boss11& boss = Tuned(0);
    BossBase& life = *boss.EnemyBase;
    Boss11TriggerDamage& piece = *Pieces(boss)[0];
    const float share = piece.CurrentHp();
    const TemplateRef droneShot = Template::Make(
        "DroneShot", [](SceneObject& shot) { shot.Add<DroneBullet>(Template::Make("Spark", [](SceneObject&) {})); });
    // The pool has to exist before the next line reaches it through Instance().
    Add<DroneBulletPool>();
    auto& drone = DroneBulletPool::Instance()->Pool.Spawn(droneShot, piece.Object().Position()).Get<DroneBullet>();
    drone.Dam = share;
    // The trigger is called by hand, so the hit needs no physics step and lands exactly once.
    drone.OnTriggerEnter(piece.Object().Get<Collider>());
    EXPECT_FLOAT_EQ(life.CurHp, life.Hp - share);
    EXPECT_FLOAT_EQ(piece.CurrentHp(), share) << "a drone's hit goes straight to the boss";
    EXPECT_FALSE(piece.Broken());

    Hurt(piece.Object(), share);
    // Both hits reached the boss, one share each, but only this second one wore the piece down.
    EXPECT_FLOAT_EQ(life.CurHp, life.Hp - 2 * share);
    EXPECT_TRUE(piece.Broken()) << "the aircraft's bullets hit the piece";
}

TEST_F(Boss11Test, SpraysHalfSizeBulletsAtWholeDegreesAroundStraightDownOrOnlyRests) {
    struct Case {
        int bullets;
        float seconds;
        std::size_t fired;
    };
    // 24 bullets 0.05 s apart and a rest of 0.5 s: 1.7 s a round.
    for (const Case& c : {Case{24, 3.4f, 48}, Case{0, 3, 0}}) {
        Boss11& boss = Tuned(c.bullets);
        // Stops 0.05 s short, at 3.35 s, so that two rounds of 24 are complete and the third, due
        // at 3.4 s, has not begun.
        Play(c.seconds - 0.05f);
        const std::vector<Shot> shots = TakeShots();
        EXPECT_EQ(shots.size(), c.fired);
        for (const Shot& shot : shots) {
            const float angle = AngleOf(shot.direction);
            // Straight down is -90, so the spray reaches 60 degrees to either side, with -150
            // included and -30 left out.
            EXPECT_GE(angle, -150);
            EXPECT_LT(angle, -30);
            EXPECT_NEAR(angle, std::round(angle), 1e-3f);
            EXPECT_EQ(shot.speed, 2);
        }
        std::vector<PoolBehaviour*> live;
        EnemyBulletPool::Instance()->Pool.GetAllSpawnedAsList(live);
        for (const PoolBehaviour* bullet : live)
            EXPECT_EQ(bullet->Object().LocalScale(), Vec2(0.5f, 0.5f));
        EXPECT_TRUE(boss.Object().ActiveSelf());
        // Ends this boss before the next case spawns its own.
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss11Test, ComesBackWholeAfterItIsBeatenWithItsArmourBroken) {
    // The first pass shows the state of a fresh boss; the second repeats the same checks after a
    // fight that left its pieces broken.
    for (int fight = 0; fight < 2; ++fight) {
        Boss11& boss = Tuned(4);
        BossBase& life = *boss.EnemyBase;
        const std::vector<Boss11TriggerDamage*> pieces = Pieces(boss);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(pieces[i]->IsPart) << "fight " << fight << ", piece " << i;
            EXPECT_TRUE(pieces[i]->Object().ActiveSelf());
            EXPECT_EQ(pieces[i]->Object().Parent(), &*life.ViewObj);
            // Relies on Part and PositionPart sharing one order, so index i means the same piece
            // in both.
            EXPECT_EQ(pieces[i]->Object().LocalPosition(), life.PositionPart[i]);
            EXPECT_EQ(pieces[i]->Object().Layer, BattleLayer::Hostile);
            EXPECT_FLOAT_EQ(pieces[i]->CurrentHp(), life.Hp * 20 / 100);
            EXPECT_FALSE(pieces[i]->Object().Get<SpriteRenderer>().Enabled());
        }
        // Three pieces shot off, one of them fallen out of sight, and the kill on the last.
        pieces[0]->TakeDamage(life.Hp / 4);
        // A quarter of the HP is more than a piece's fifth, so one hit breaks it: with 100 HP, 25
        // against 20. Three such hits take at most 75, which leaves the boss alive for the last
        // one.
        pieces[1]->TakeDamage(life.Hp / 4);
        Play(4);
        pieces[2]->TakeDamage(life.Hp / 4);
        // Too short for the third piece to fall out of the field, so the boss dies while that
        // piece is still on its way down.
        Play(0.2f);
        EXPECT_FALSE(pieces[0]->Object().ActiveSelf());
        pieces[3]->TakeDamage(life.Hp);
        // The death slows time, so the scale is put back to let the second below run at normal
        // speed.
        Time::SetScale(1);
        EXPECT_FALSE(boss.Object().ActiveSelf()) << "beaten";
        Play(1);
    }
}

} // namespace
