// The frost golem: mortars behind a shield, then throws and gifts in either order, then the shield again.
#include "battle/bullets/zone_bullets.h"
#include "battle/enemies/life/damage.h"
#include "bosses/boss13.h"
#include "bosses/frame/boss_fixture.h"
#include "bosses/frame/boss_shield.h"
#include "data/bosses/boss_info_data.h"
#include "engine/render/sprite_renderer.h"

namespace {

using Type = Boss13::AtkType;

class Boss13Test : public BossTest {
protected:
    Boss13Test() { aircraft.SetPosition({1, -3}); }

    /// With its table's numbers, but mortars of `gunHp`, `throws` snowballs and candies, and 20 gifts.
    Boss13& Golem(float gunHp = 60, int throws = 4, ModePlay mode = ModePlay::Endless) {
        return Spawn<Boss13>(13, mode, [=](Boss13& boss) {
            Boss13Data record = BossInfoData::Instance()->Boss13Data;
            record.GunHp = gunHp;
            record.SnowBallAndCandyAtk.NumOfBullet = throws;
            record.GiftAtk.NumOfBullet = 20;
            boss.AssignBossData(record);
        });
    }

    static bool Up(const Boss13Gun& gun) { return gun.Object().ActiveSelf(); }
    static bool Shielded(const Boss13& boss) { return boss.EnemyBase->ShieldProtected; }

    /// Until both mortars have grown, 0.7 s into the shield's raising.
    void UntilGunsUp(const Boss13& boss) {
        for (int step = 0; step < 300 && !(Up(boss.Gun(true)) && Up(boss.Gun(false))); ++step)
            Play(1.0f / 60);
    }

    /// Two hits on each mortar's collider: the first takes its 1 HP below 0, the second breaks it.
    void BreakGuns(Boss13& boss) {
        UntilGunsUp(boss);
        for (const bool right : {true, false})
            for (int hit = 0; hit < 2; ++hit)
                boss.Gun(right).HitPart().TakeDamage(2);
    }

    /// A golem whose throwing phase goes the way asked, with its mortars just broken.
    Boss13& Throwing(Type order, int throws) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            Boss13& boss = Golem(1, throws);
            BreakGuns(boss);
            Play(1.0f / 60);
            if (boss.lastType() == order)
                return boss;
            boss.EnemyBase->Die(false, true);
        }
        throw std::runtime_error("that order never came");
    }

    /// What flies, leaving out the blasts that baubles leave.
    static std::vector<Shot> Thrown(const std::vector<Shot>& shots) {
        std::vector<Shot> flying;
        std::ranges::copy_if(shots, std::back_inserter(flying), [](const Shot& shot) { return shot.speed > 0; });
        return flying;
    }

    /// What left from the left fist (-1), the portal in the middle (0) or the right fist (1).
    static std::vector<Shot> From(const std::vector<Shot>& shots, int side) {
        std::vector<Shot> near;
        std::ranges::copy_if(Thrown(shots), std::back_inserter(near), [&](const Shot& shot) {
            return std::abs(shot.from.x) < 0.4f ? side == 0 : (shot.from.x > 0) == (side > 0) && side != 0;
        });
        return near;
    }
};

TEST_F(Boss13Test, AMortarOf100HitFor60And60DiesOnTheThirdHit) {
    Boss13& boss = Golem(100);
    UntilGunsUp(boss);
    Boss13Gun& gun = boss.Gun(true);
    for (const float expected : {40.0f, -20.0f}) {
        gun.HitPart().TakeDamage(60);
        EXPECT_FLOAT_EQ(gun.CurHp, expected);
        EXPECT_TRUE(Up(gun));
    }
    gun.HitPart().TakeDamage(1);
    EXPECT_FALSE(Up(gun));
    EXPECT_EQ(boss.EnemyBase->Part.size(), 1u);
    EXPECT_TRUE(Shielded(boss)) << "one mortar still stands";
}

TEST_F(Boss13Test, TheShieldKeepsTheBodyWholeUntilTheLastMortarBreaksAndStillBlinksAsItOpens) {
    Boss13& boss = Golem(1);
    UntilGunsUp(boss);
    BossBase& life = *boss.EnemyBase;
    const float hp = life.CurHp;
    SceneObject& shield = boss.Shield->Object();
    SceneObject& hit = *boss.Object().FindChild("ViewObj/Hit");
    Hurt(shield, 50);
    Hurt(hit, 50);
    EXPECT_EQ(life.CurHp, hp);
    EXPECT_EQ(shield.Tag, "Shield");

    BreakGuns(boss);
    EXPECT_FALSE(Shielded(boss));
    Hurt(hit, 50);
    EXPECT_EQ(life.CurHp, hp - 50) << "open at once";
    EXPECT_TRUE(shield.ActiveSelf()) << "while it blinks out";
    Play(1.2f);
    EXPECT_FALSE(shield.ActiveSelf());

    // Dropped again when it is down already, it neither shows nor blinks.
    boss.Shield->DoDisappear();
    Play(0.1f);
    EXPECT_FALSE(shield.ActiveSelf());
    EXPECT_FALSE(Shielded(boss));
}

// Raised again while it still blinks out, the shield protects at once but vanishes when the fall's blink ends.
TEST_F(Boss13Test, TheShieldBlinksASecondAndARaiseInTheMiddleOfItsFallDoesNotStopIt) {
    Boss13& boss = Golem(1);
    BreakGuns(boss);
    BossShield& shield = *boss.Shield;
    const auto& sprite = shield.Object().Get<SpriteRenderer>();
    Play(0.5f);
    shield.DoAppear();
    EXPECT_TRUE(Shielded(boss)) << "at the call";
    // Both blinks count the same second, which the raise has begun again.
    int offs = 0;
    for (int step = 0; step < 54; ++step) {
        Play(1.0f / 60);
        offs += sprite.Enabled() ? 0 : 1;
    }
    EXPECT_GT(offs, 10) << "it blinks";
    EXPECT_TRUE(shield.Object().ActiveSelf());
    Play(0.3f);
    EXPECT_FALSE(shield.Object().ActiveSelf()) << "the fall hides it";
    EXPECT_TRUE(Shielded(boss));
}

TEST_F(Boss13Test, ItsMortarsLobBurstingBaublesRightThenLeftHalfASecondAfterEachShot) {
    // From the table: 0.6 s between the mortars, 2.4 a second, and a pause of 1.2 s after the pair.
    Boss13& boss = Golem();
    Play(0.6f);
    EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "nothing until the mortars have grown";
    UntilGunsUp(boss);
    const float grown = Time::Now();
    Play(5);
    const std::vector<Shot> shots = Thrown(TakeShots());
    ASSERT_EQ(shots.size(), 4u);
    const float times[] = {0.5f, 1.1f, 2.9f, 3.5f};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = shots[i];
        EXPECT_NEAR(shot.time - grown, times[i], 0.05f) << i;
        EXPECT_EQ(shot.from.x > 0, i % 2 == 0) << "right, then left";
        EXPECT_FLOAT_EQ(shot.speed, 2.4f);
        EXPECT_NEAR(AngleOf(shot.direction), AngleOf(aircraft.Position() - shot.from), 1) << "aimed";
    }
}

TEST_F(Boss13Test, ThrowsStartOnceMoreThanTheyThrowAndGiftsFallAtRandomBelowThePortal) {
    // The throwing phase of each order, from the breaking of the last mortar: a pause of 1.2 s, a throw that starts
    // every 0.8 s and throws its snowball 0.3 s in and its candy 0.56 s in; and the portal's 1.4 s, after a pause,
    // and then 20 gifts 0.2 s apart.
    const struct {
        Type order;
        int throws;
        std::vector<float> snowballs, candies;
        float gifts, shieldBack;
    } cases[] = {
        // Gifts first; then the throws, the last of which the shield cuts short as it starts.
        {Type::ThrowBallAndCandy, 2, {8.1f, 8.9f}, {8.36f, 9.16f}, 2.6f, 9.4f},
        {Type::ThrowBallAndCandy, 0, {}, {}, 2.6f, 7.8f},
        // Throws first; the last goes on through the pause before the portal, and throws once more in it.
        {Type::Skill, 2, {1.5f, 2.3f, 3.1f, 3.9f}, {1.76f, 2.56f, 3.36f}, 5.4f, 9.4f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} throws, {}", test.throws, int(test.order)));
        Boss13& boss = Throwing(test.order, test.throws);
        const float broken = Time::Now() - 1.0f / 60;
        TakeShots();
        Play(test.shieldBack - 0.05f);
        EXPECT_FALSE(Shielded(boss));
        Play(0.1f);
        EXPECT_TRUE(Shielded(boss)) << "the shield comes back after either order";
        Play(0.5f);
        // Before the new mortars have grown and fired.
        const std::vector<Shot> shots = TakeShots();
        const auto times = [&](const std::vector<Shot>& thrown) {
            std::vector<float> relative;
            relative.reserve(thrown.size());
            for (const Shot& shot : thrown)
                relative.push_back(shot.time - broken);
            return relative;
        };
        const auto near = [](const std::vector<float>& expected) {
            std::vector<testing::Matcher<float>> each;
            each.reserve(expected.size());
            for (const float time : expected)
                each.push_back(testing::FloatNear(time, 0.05f));
            return testing::ElementsAreArray(each);
        };
        EXPECT_THAT(times(From(shots, -1)), near(test.snowballs));
        EXPECT_THAT(times(From(shots, 1)), near(test.candies));

        const std::vector<Shot> gifts = From(shots, 0);
        ASSERT_EQ(gifts.size(), 20u);
        for (std::size_t i = 0; i < gifts.size(); ++i) {
            EXPECT_NEAR(gifts[i].time - broken, test.gifts + 0.2f * float(i), 0.05f) << i;
            const float angle = AngleOf(gifts[i].direction);
            EXPECT_GE(angle, -120.01f);
            EXPECT_LE(angle, -60.99f);
            EXPECT_NEAR(angle, std::round(angle), 1e-3f);
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss13Test, BreakingTheMortarsStopsNoItemDropAndLaterThresholdsStillDrop) {
    Boss13& boss = Golem(1, 4, ModePlay::Halloween);
    boss.BossWave = WaveData{};
    boss.BossWave->Boss.Hps = {{int(boss.EnemyBase->Hp) - 1, 3}, {1, 1}};
    UntilGunsUp(boss);
    boss.EnemyBase->ShieldProtected = false;
    boss.EnemyBase->TakeDamage(2, false);
    boss.EnemyBase->ShieldProtected = true;
    Play(0.6f);
    ASSERT_EQ(aircraft.drops.size(), 2u);
    BreakGuns(boss);
    Play(0.6f);
    EXPECT_EQ(aircraft.drops.size(), 3u) << "the first threshold's drop goes on";
    boss.EnemyBase->TakeDamage(boss.EnemyBase->CurHp - 0.5f, false);
    Play(0.1f);
    EXPECT_EQ(aircraft.drops.size(), 4u) << "and the next threshold drops";
}

TEST_F(Boss13Test, KilledBehindItsShieldItComesBackOpenWithBothMortarsToBreak) {
    Boss13& boss = Golem(1);
    BreakGuns(boss);
    // Into its next mortars' phase, then killed with one mortar standing.
    for (int step = 0; step < 60 * 20 && !(Shielded(boss) && Up(boss.Gun(true))); ++step)
        Play(1.0f / 60);
    ASSERT_TRUE(Shielded(boss));
    UntilGunsUp(boss);
    boss.Gun(false).HitPart().TakeDamage(2);
    boss.Gun(false).HitPart().TakeDamage(2);
    boss.EnemyBase->ShieldProtected = false;
    boss.EnemyBase->TakeDamage(1e9f, false);
    Time::SetScale(1);

    Boss13& again = Golem(1);
    ASSERT_EQ(&again, &boss);
    EXPECT_FALSE(Up(again.Gun(true)) || Up(again.Gun(false))) << "its mortars start down";
    EXPECT_EQ(again.EnemyBase->Part.size(), 2u);
    UntilGunsUp(again);
    EXPECT_EQ(again.EnemyBase->Part.size(), 2u) << "each mortar's collider is listed once";
    for (const bool right : {true, false}) {
        const EnemyTriggerDam& part = again.Gun(right).HitPart();
        EXPECT_EQ(part.Object().Parent(), &again.Gun(right).Object()) << "its collider is back on it";
    }
    again.Gun(true).HitPart().TakeDamage(2);
    again.Gun(true).HitPart().TakeDamage(2);
    EXPECT_TRUE(Shielded(again)) << "one mortar still stands";
    again.Gun(false).HitPart().TakeDamage(2);
    again.Gun(false).HitPart().TakeDamage(2);
    EXPECT_FALSE(Shielded(again));
}

} // namespace
