// Every boss as the waves bring it: it slides in, fights, dies, and comes again whole in the same battle.
#include "battle/bullet_pools.h"
#include "battle/flow_fixture.h"
#include "bosses/frame/boss.h"
#include "bosses/frame/boss_file.h"

namespace {

using namespace Flow;

class BossWaves : public GameDataTest, public testing::WithParamInterface<int> {
protected:
    BossWaves() {
        Scene::PersistentRoot().AddChild("SoundController").Add<SoundController>();
        RegisterBattleTemplates();
        RegisterBossTemplates();
        Scene::Register("Battle", [](SceneObject& root) {
            root.AddChild("UpperFloors").Add<UpperFloors>();
            root.AddChild("Aircraft").Add<NotingAircraft>().SetPosition({0, -4});
            BuildBattlefield(root);
        });
    }

    static Boss* Current() {
        std::vector<PoolBehaviour*> spawned;
        for (PoolBehaviour* each : EnemyPool::Instance()->Pool.GetAllSpawnedAsList(spawned))
            if (auto* boss = each->Object().Find<Boss>())
                return boss;
        return nullptr;
    }

    void RunUntil(const std::function<bool()>& condition, float seconds) {
        for (int step = 0; !condition(); ++step) {
            ASSERT_LT(step, int(seconds * 60)) << "waited in vain";
            Step();
        }
    }

    /// Lets it fight for a while, and notes whether it fired.
    bool Fights(float seconds) {
        bool fired = false;
        for (int step = 0; step < int(seconds * 60); ++step) {
            Step();
            std::vector<PoolBehaviour*> bullets;
            fired |= !EnemyBulletPool::Instance()->Pool.GetAllSpawnedAsList(bullets).empty();
        }
        return fired;
    }
};

TEST_P(BossWaves, FightTwiceInOneBattleAndWholeTheSecondTime) {
    const int number = GetParam();
    // The waves find a boss by its place among all of them, so those below it must be there too.
    for (int below = 1; below <= number; ++below)
        if (!Template::Load(BossTemplatePath(below)))
            GTEST_SKIP() << "boss " << below << " is not in the game";
    WaveData wave;
    wave.WaveType = WaveType::Boss;
    wave.Boss.BossIndex = number;
    wave.Boss.Hps = {{100, 1}};
    Assets::Provide("Levels/Level 01", LevelOf({wave, wave}));
    GamePlayState::Instance().ModePlay = ModePlay::Normal;
    *journal = {};
    Scene::Load("Battle");
    Step();

    Boss* first = nullptr;
    for (int round = 0; round < 2; ++round) {
        RunUntil([] { return Current() != nullptr; }, 30);
        Boss& boss = *Current();
        if (round == 0)
            first = &boss;
        else
            EXPECT_EQ(&boss, first) << "the pool brings the same boss back";
        EXPECT_EQ(boss.EnemyBase->CurHp, boss.EnemyBase->Hp);
        EXPECT_TRUE(boss.EnemyBase->NoDam) << "no harm while it slides in";
        RunUntil([&] { return !boss.EnemyBase->NoDam; }, 10);
        EXPECT_TRUE(Fights(15)) << "round " << round;
        // A boss behind its shield is opened first, as breaking what the shield guards would open it.
        boss.EnemyBase->ShieldProtected = false;
        boss.EnemyBase->TakeDamage(1e9f, false);
        Time::SetScale(1);
    }
    RunUntil([] { return journal->Count("win popup") > 0; }, 60);
}

INSTANTIATE_TEST_SUITE_P(Each, BossWaves, testing::Range(1, 15));

TEST_F(BossWaves, ABossBombedOnItsWayInNeverAttacks) {
    WaveData wave;
    wave.WaveType = WaveType::Boss;
    Assets::Provide("Levels/Level 01", LevelOf({wave}));
    GamePlayState::Instance().ModePlay = ModePlay::Normal;
    *journal = {};
    Scene::Load("Battle");
    Step();
    RunUntil([] { return Current() != nullptr; }, 30);
    Boss& boss = *Current();
    Step(10);
    // A bomb's damage gets through where shots don't.
    boss.EnemyBase->TakeDamage(1e9f, true);
    Time::SetScale(1);
    EXPECT_FALSE(boss.IsAttacking);
    EXPECT_FALSE(Fights(5));
    EXPECT_FALSE(boss.IsAttacking);
    RunUntil([] { return journal->Count("win popup") > 0; }, 60);
}

} // namespace
