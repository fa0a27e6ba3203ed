// The pumpkin lord: its skeleton's events fire its attacks, and the ends of its animations choose the next.
#include "battle/bullets/patterns.h"
#include "battle/flow/halloween_mode_controller.h"
#include "bosses/boss12.h"
#include "bosses/frame/boss_fixture.h"

#include <set>

namespace {

using Type = Boss12::AttackType;

class Boss12Test : public BossTest {
protected:
    Boss12Test() { aircraft.SetPosition({1, -3}); }

    Boss12& Lord() { return Spawn<Boss12>(12); }

    static std::string_view Playing(const Boss12& boss) { return boss.Anim->Current(0); }

    /// Steps until its skeleton plays `animation` on track 0, and returns how long that took.
    float Until(const Boss12& boss, std::string_view animation, float seconds = 30) {
        const float start = Time::Now();
        while (Playing(boss) != animation && Time::Now() < start + seconds)
            Step();
        return Time::Now() - start;
    }
};

TEST_F(Boss12Test, EachAttackFiresOnItsEventAsItsFileSays) {
    // From the file: 5 pairs at 0.3 s and 3.2, a spray of 30 at 0.1 s and 2.6, a fireball at 2.4; the events
    // come 0.7, 0.9 and 1.3 s into the animations.
    const struct {
        int attack;
        float event;
        std::size_t shots;
        float apart, speed;
        std::vector<std::string> muzzles;
    } cases[] = {
        {1, 0.7f, 10, 0.3f, 3.2f, {"LeftHand", "RightHand"}},
        {3, 0.9f, 30, 0.1f, 2.6f, {"Mouth"}},
        {4, 1.3f, 1, 0, 2.4f, {"TwoHands"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.attack);
        Boss12& boss = Lord();
        Play(0.1f);
        TakeShots();
        boss.StartRoutine(boss.RunAttack(test.attack));
        const float start = Time::Now();
        const auto rounds = std::size_t(test.shots) / test.muzzles.size();
        Play(test.event + test.apart * float(rounds) + 0.2f);
        const std::vector<Shot> shots = TakeShots();
        ASSERT_EQ(shots.size(), test.shots);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const Shot& shot = shots[i];
            const std::size_t round = i / test.muzzles.size();
            EXPECT_NEAR(shot.time - start, test.event + test.apart * float(round), 0.04f) << i;
            EXPECT_FLOAT_EQ(shot.speed, test.speed);
            if (test.attack == 3) {
                // Downwards in whole degrees from 150 to 31 below the horizontal, from just above the mouth.
                const float angle = AngleOf(shot.direction);
                EXPECT_GE(angle, -150.01f);
                EXPECT_LT(angle, -30.5f);
                EXPECT_NEAR(angle, std::round(angle), 1e-3f);
            } else {
                EXPECT_NEAR(AngleOf(shot.direction), AngleOf(aircraft.Position() - shot.from), 1) << "aimed";
            }
        }
        if (test.attack == 1) {
            EXPECT_LT(shots[0].from.x, 0) << "the left hand first";
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss12Test, TheBeamsBurnFromBothEyesAndTheNextChoiceComesFourAndAHalfSecondsAfterThem) {
    Boss12& boss = Lord();
    Play(0.1f);
    boss.StartRoutine(boss.RunAttack(2));
    Play(1.1f);
    const float event = Time::Now();
    EXPECT_EQ(Playing(boss), "Attack2_Loop");
    const auto& left = boss.Object().FindChild("ViewObj/Render/LeftLaser")->Get<LaserScript>();
    const auto& right = boss.Object().FindChild("ViewObj/Render/RightLaser")->Get<LaserScript>();
    // After a second and a half of warning.
    Play(1.4f);
    EXPECT_FALSE(left.Lethal() || right.Lethal());
    Play(0.2f);
    EXPECT_TRUE(left.Lethal() && right.Lethal());
    EXPECT_THAT(TakeShots(), testing::IsEmpty());
    Until(boss, "Idle");
    EXPECT_NEAR(Time::Now() - event, 4.5f, 0.05f);
}

TEST_F(Boss12Test, ChoosesAtEveryPauseFromItsFirstFrameAndTheFireballOnlyFromHalfItsHpDown) {
    struct Case {
        float share;
        bool fireball;
    };
    for (const Case test : {Case{0.51f, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(test.share);
        Boss12& boss = Place<Boss12>(12);
        if (test.fireball)
            Until(boss, "Idle");
        else
            EXPECT_EQ(Playing(boss), "Idle") << "it chooses from its first frame, before it is started";
        boss.EnemyBase->CurHp = boss.EnemyBase->Hp * test.share;
        std::set<Type> chosen;
        for (int choice = 0; choice < 30; ++choice) {
            // Only the pause chooses: its idle outlasts it.
            const float idle = Time::Now();
            while (Playing(boss) == "Idle" && Time::Now() < idle + 5)
                Step();
            ASSERT_NEAR(Time::Now() - idle, boss.timePerAttack(), 0.04f);
            chosen.insert(boss.type());
            Until(boss, "Idle");
        }
        EXPECT_EQ(chosen.contains(Type::Skill), test.fireball);
        EXPECT_TRUE(chosen.contains(Type::Target) && chosen.contains(Type::Laser) && chosen.contains(Type::Normal));
        boss.EnemyBase->Die(false, true);
    }
}

/// The Halloween mode at the tenth wave of a level, whose boss bursts into five pumpkins.
class AtTheTenthWave : public Brantle::HalloweenModeController {
public:
    AtTheTenthWave() { waveIndex = 9; }
};

TEST_F(Boss12Test, ItsDeathBurstsIntoPumpkinsOnlyInTheHalloweenMode) {
    Add<AtTheTenthWave>();
    for (const ModePlay mode : {ModePlay::Endless, ModePlay::Halloween}) {
        aircraft.drops.clear();
        Boss12& boss = Spawn<Boss12>(12, mode);
        boss.EnemyBase->TakeDamage(1e9f, false);
        Time::SetScale(1);
        const auto pumpkins =
            std::ranges::count(aircraft.drops, ItemType::Halloween, &std::pair<ItemType, float>::first);
        EXPECT_EQ(pumpkins, mode == ModePlay::Halloween ? 5 : 0);
    }
}

TEST_F(Boss12Test, TheHalloweenModeShortensItsPause) {
    Boss12& boss = Lord();
    const float pause = boss.timePerAttack();
    boss.ShortenAttackInterval(0.4f);
    EXPECT_FLOAT_EQ(boss.timePerAttack(), pause - 0.4f);
}

TEST_F(Boss12Test, KilledWhileItGathersFireItComesBackClearAndChoosesFromItsFirstFrameAgain) {
    Boss12& boss = Lord();
    Play(0.1f);
    boss.StartRoutine(boss.RunAttack(4));
    Play(0.6f);
    const SceneObject& charge = *boss.Object().FindChild("ViewObj/Render/TwoHands/Charge");
    EXPECT_TRUE(charge.ActiveSelf());
    boss.EnemyBase->TakeDamage(1e9f, false);
    // Until the slow motion of its death has passed.
    Play(4);
    TakeShots();

    Boss12& again = Place<Boss12>(12);
    EXPECT_EQ(&again, &boss);
    EXPECT_FALSE(charge.ActiveSelf());
    EXPECT_EQ(Playing(again), "Idle");
    // One choice, not one more at each completion: the pause, then an attack.
    Step(int(again.timePerAttack() * 60) - 2);
    EXPECT_EQ(Playing(again), "Idle");
    Step(4);
    EXPECT_NE(Playing(again), "Idle");
}

} // namespace
