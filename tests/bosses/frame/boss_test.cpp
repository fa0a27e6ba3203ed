// What every boss shares, shown on the first boss: its HP, its drops, its flash, its death and its return.
#include "battle/camera_service.h"
#include "bosses/frame/boss_fixture.h"
#include "data/bosses/boss_info_data.h"
#include "data/game_data.h"
#include "data/levels/level_service.h"
#include "data/tables/enemies_data.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"

#include <cmath>

namespace {

// Each test spawns bosses through the fixture and reads their HP state through Life. EnemyBase is
// dereferenced there without a check, so Life needs a boss that has one.
class Bosses : public BossTest {
protected:
    static BossBase& Life(Boss& boss) { return *boss.EnemyBase; }

    // Each threshold pairs an HP with a number of items: {250, 2} means two items once the HP
    // falls below 250.
    static WaveData WaveWithThresholds(std::vector<BossHpInfor> thresholds) {
        WaveData wave;
        wave.WaveType = WaveType::Boss;
        wave.Boss.Hps = std::move(thresholds);
        return wave;
    }

    // Bosses share the enemies' table and come after the wave enemies, so boss 1 sits at index
    // WaveEnemyCount. A number past the table throws from `at` rather than reading beyond it.
    static const EnemyData& Row(int number) {
        return EnemiesData::Instance()->Datas.at(EnemiesData::WaveEnemyCount + number - 1);
    }
};

TEST_F(Bosses, TakeTheirRowsHpScaledOnlyInTheCampaignAndTheLaddersExtraOnTop) {
    Boss& endless = Spawn(1, ModePlay::Endless);
    EXPECT_EQ(Life(endless).Hp, Row(1).Hp);
    EXPECT_EQ(Life(endless).NumberBar, Row(1).NumberBarHp);
    EXPECT_FALSE(Life(endless).NoDam);
    Life(endless).Die(false, true);

    // The level has to be chosen before the spawn, because the scale is taken from its combat
    // power.
    GamePlayState::Instance().CurrentLevelSelect = 4;
    Boss& campaign = Spawn(1, ModePlay::Normal);
    const float scale = GameData::Instance().CalculateHpScale(float(LevelService::Instance().GetById(4)->CombatPower));
    // With a scale of 1, the check below would pass even if no scaling took place.
    ASSERT_NE(scale, 1);
    // MinHp is a floor: a scale that takes the row's HP below it gives MinHp instead.
    EXPECT_FLOAT_EQ(Life(campaign).Hp, std::max(Row(1).Hp * scale, Row(1).MinHp));
    Life(campaign).Die(false, true);

    GamePlayState::Instance().ModePlay = ModePlay::Boss;
    // Spawned straight from the pool, where the index counts from 0, to see the boss before it
    // attacks. The fixture's Spawn gives one that can already be hurt, as the endless check shows.
    SceneObject& object = EnemyPool::Instance()->SpawnBoss(0);
    auto& ladder = object.Get<Boss>();
    EXPECT_TRUE(Life(ladder).NoDam) << "it can't be hurt before it attacks";
    // A copy, so that the extra 120 does not reach the shared table.
    BossBattleEditData table = *BossBattleEditData::Instance();
    table.Boss1EData.IncsHealthPoint = 120;
    ladder.AssignVariableInBossBattle(table.Boss1EData);
    EXPECT_EQ(Life(ladder).Hp, Row(1).Hp + 120);
    EXPECT_EQ(Life(ladder).CurHp, Row(1).Hp + 120);
}

TEST_F(Bosses, DropLevelUpsBelowEachThresholdInTurnButNotInEndlessOrAtTheThresholdItself) {
    for (const ModePlay mode : {ModePlay::Normal, ModePlay::Endless}) {
        aircraft.drops.clear();
        Boss& boss = Spawn(1, mode);
        // From 300, the first hit leaves 180, below both 250 and 200, which makes 2 + 1 items. The
        // second leaves exactly 100, which is not below 100, so the last threshold gives nothing.
        Life(boss).Hp = Life(boss).CurHp = 300;
        boss.BossWave = WaveWithThresholds({{250, 2}, {200, 1}, {100, 1}});
        const float start = Time::Now();
        // One hit across two thresholds, then one that stops exactly on the third.
        Life(boss).TakeDamage(120, false);
        Play(2);
        Life(boss).TakeDamage(80, false);
        Play(1);
        if (mode == ModePlay::Endless) {
            EXPECT_THAT(aircraft.drops, testing::IsEmpty());
        } else {
            ASSERT_EQ(aircraft.drops.size(), 3u);
            for (const auto& [type, time] : aircraft.drops)
                EXPECT_EQ(type, ItemType::LevelUp);
            // The next threshold waits for the last item of the one before.
            EXPECT_NEAR(aircraft.drops[0].second - start, 0, 0.02f);
            // The two items of the first threshold leave at 0 and 0.5 seconds, and the single item
            // of the second leaves together with the latter. The tolerance is a little more than
            // one step of a sixtieth of a second.
            EXPECT_NEAR(aircraft.drops[1].second - aircraft.drops[0].second, 0.5f, 0.02f);
            EXPECT_NEAR(aircraft.drops[2].second - aircraft.drops[1].second, 0, 0.02f);
        }
        Life(boss).Die(false, true);
    }
}

TEST_F(Bosses, FightOnAfterStopAttackUntilTheyAreGone) {
    aircraft.SetPosition({0, -3});
    Boss& boss = Spawn(1);
    boss.StopAttack();
    EXPECT_FALSE(boss.IsAttacking);
    Play(3);
    EXPECT_THAT(TakeShots(), testing::Not(testing::IsEmpty()));
    Life(boss).Die(false, true);
    Play(3);
    // This holds only because the TakeShots above has already taken the earlier bullets away.
    EXPECT_THAT(TakeShots(), testing::IsEmpty());
}

TEST_F(Bosses, DieWithTheirBulletsAScoreAShakeAndASlowMotionThatAPopupHolds) {
    aircraft.SetPosition({0, -3});
    Boss& boss = Spawn(1);
    Play(2);
    // Bullets must be in flight before the kill, or finding none afterwards would prove nothing.
    ASSERT_GT(InUse<EnemyBulletPool>(), 0);
    const int score = GamePlayState::Instance().InGameScore;
    Life(boss).TakeDamage(1e6f, false);
    // No step runs between the hit and these checks, so the clearing, the score and the slow
    // motion must all happen inside TakeDamage.
    EXPECT_EQ(InUse<EnemyBulletPool>(), 0);
    EXPECT_EQ(GamePlayState::Instance().InGameScore, score + Row(1).Score);
    EXPECT_FALSE(Life(boss).IsLive);
    EXPECT_EQ(Time::Scale(), 0.2f);

    Play(0.5f);
    // A popup holds the game in the middle of the ramp, and the ramp writes nothing until it lets go.
    Time::SetScale(0);
    Play(2);
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(1);
    Play(8);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Bosses, ComeBackWholeAfterADeathInTheMiddleOfEverything) {
    aircraft.SetPosition({0, -3});
    Boss& boss = Spawn(1);
    const Vec2 home = Life(boss).ViewObj->LocalPosition();
    Play(1);
    Life(boss).TakeDamage(1, false);
    Step();
    ASSERT_GT(boss.MaterialSkin->Flash, 0);
    // Killed while it flashes, fires and slides.
    Tween::LocalMoveY(*Life(boss).ViewObj, home.y + 3, 5);
    // Ten steps are a sixth of a second, so the five-second slide is still running at the kill. If
    // it outlived the boss, it would carry the next one away from `home`.
    Step(10);
    Life(boss).TakeDamage(1e6f, false);
    // The death slowed time down; at that scale the steps below would cover too little of the
    // fight.
    Time::SetScale(1);

    auto& again = EnemyPool::Instance()->SpawnBoss(0).Get<Boss>();
    EXPECT_EQ(&again, &boss) << "the pool gives the same boss";
    EXPECT_EQ(Life(again).CurHp, Life(again).Hp);
    EXPECT_TRUE(Life(again).NoDam);
    EXPECT_EQ(again.MaterialSkin->Flash, 0);
    EXPECT_EQ(Life(again).ViewObj->LocalPosition(), home);
    EXPECT_EQ(again.Anim->Current(1), "");
    EXPECT_EQ(again.Anim->Current(0), again.AppearAnim);
    again.TakeWaveTuning();
    Step();
    EXPECT_EQ(again.Anim->Current(0), again.IdleAnim) << "it sets itself up again, as at its first spawn";
    // The attack has to start before the hit, since until then NoDam keeps shots from hurting it.
    again.StartAttack();
    Life(again).TakeDamage(1, false);
    Step();
    EXPECT_GT(again.MaterialSkin->Flash, 0) << "it flashes again";
    Play(3);
    EXPECT_THAT(TakeShots(), testing::Not(testing::IsEmpty()));
}

} // namespace

namespace {

TEST_F(Bosses, HomingWeaponsAimAtTheNearestLivePartAndThenAtTheBody) {
    Boss& plain = Spawn(1);
    EXPECT_EQ(&Life(plain).GetClosestTran({0, -3}), &*Life(plain).RenderTran);
    Life(plain).Die(false, true);

    BossBase& armoured = Life(Spawn(11));
    // With a single part, breaking it would lead straight to the body, and passing over to another
    // part would go untested.
    ASSERT_GE(armoured.Part.size(), 2u);
    // Aiming from the part's own position puts it at distance zero, so no other part can be
    // nearer.
    const Vec2 nearFirst = armoured.Part[0]->Object().Position();
    EXPECT_EQ(&armoured.GetClosestTran(nearFirst), &armoured.Part[0]->Object());
    armoured.Part[0]->IsPart = false;
    EXPECT_NE(&armoured.GetClosestTran(nearFirst), &armoured.Part[0]->Object()) << "a broken part is passed over";
    for (const Handle<EnemyTriggerDam>& part : armoured.Part)
        part->IsPart = false;
    EXPECT_EQ(&armoured.GetClosestTran(nearFirst), &*armoured.RenderTran) << "and with none left, the body";
}

// The HUD leaves a column about the middle of the field to the bosses. Every boss keeps all of its art inside it as it
// comes in and as it fights, on any screen, since it never leaves the middle.
TEST_F(Bosses, KeepAllOfTheirArtInTheColumnThatTheHudLeavesClear) {
    for (int number = 1; number <= 14; ++number) {
        Boss& boss = Spawn(number);
        float widest = 0;
        for (int step = 0; step < 6 * 60; ++step) {
            Step();
            // Every step is played but only each tenth is measured, which makes 36 samples over
            // six seconds.
            if (step % 10 != 0)
                continue;
            DrawList drawn;
            for (Skeleton* figure : boss.Object().FindAllInChildren<Skeleton>(SceneObject::Among::Active))
                figure->Draw(drawn);
            // Corners are stored relative to the eye, so its x is added back to get a place on the
            // field. The absolute value lets one limit serve both sides.
            for (const auto& corner : drawn.Vertices())
                widest = std::max(widest, std::abs(drawn.Eye().x + corner.position.x));
        }
        // A boss that drew nothing would have a width of 0 and pass the upper limit unnoticed.
        EXPECT_GT(widest, 1) << "boss " << number << " is drawn";
        EXPECT_LE(widest, BossColumnHalfWidth) << "boss " << number;
        EnemyPool::Instance()->DespawnAll();
        Step();
    }
}

} // namespace
