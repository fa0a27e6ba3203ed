/*
 * Runs a fixed cycle of two attacks from points looked up once in Start, with the counts, speeds
 * and pauses that Take copies from the tuning. Each attack plays on animation track 1 while the
 * idle holds track 0, and ends with its own rest, so AttackLoop adds no pause between them.
 */
#include "bosses/boss1.h"

#include "battle/bullets/patterns.h"

void Boss1::Take(const Boss1Attacks& attacks, float fireRate) {
    _type1NumOfBullet = attacks.Type1.NumOfBullet;
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _type2SpeedOfBullet = attacks.Type2.SpeedOfBullet;
    _type2FireOfRate = attacks.Type2.FireOfRate;
    _boss1DataFireRate = fireRate;
}

void Boss1::Start() {
    _bulletTemplate = Bullet("Bullet");
    _leftAttackPos = Point("LeftAttack");
    _centerAttackPos = Point("CenterAttack");
    _rightAttackPos = Point("RightAttack");
    PlayLoop(0, IdleAnim);
}

Routine Boss1::AttackLoop() {
    for (;;) {
        for (int i = 0; i < 3; ++i)
            co_await Attack1();
        co_await Attack2();
    }
}

// Both mandibles aim at the aircraft as it is at each shot, so their bullets meet where it was.
Routine Boss1::Attack1() {
    PlayLoop(1, Attack1Anim);
    for (int shot = 0; shot < _type1NumOfBullet; ++shot) {
        // Both muzzles fire before the wait, so a NumOfBullet of 5 makes ten bullets.
        for (const SceneObject* muzzle : {&*_leftAttackPos, &*_rightAttackPos})
            Fire(_bulletTemplate, muzzle->Position(), TowardsAircraft(muzzle->Position()), _type1SpeedOfBullet);
        co_await Seconds(_type1FireOfRate);
    }
    EndAttackAnim(0.2f);
    co_await Seconds(_boss1DataFireRate - _decsRateShoot);
}

// Three turns of one bullet every ten degrees, from straight down round the clock.
Routine Boss1::Attack2() {
    constexpr int Shots = 108;
    constexpr float Turn = 10;
    PlayOnce(1, Attack2StartAnim);
    if (Anim)
        Anim->Queue(1, Attack2Anim, true, 1);
    // Holds fire until the wind-up is over; the wait is the same when there is no Anim.
    co_await Seconds(1);
    float angle = 180;
    // The angle is never wrapped: it runs from 180 to 1250, one step short of closing the third
    // turn at 1260.
    for (int shot = 0; shot < Shots; ++shot, angle += Turn) {
        Fire(_bulletTemplate, _centerAttackPos->Position(), Bearing(angle), _type2SpeedOfBullet);
        co_await Seconds(_type2FireOfRate);
    }
    EndAttackAnim(0.2f);
    co_await Seconds(_boss1DataFireRate - _decsRateShoot);
}
