/*
 * Runs three attacks, each a routine that starts its animation on track 1, fires in timed steps,
 * ends the animation and then rests. AttackLoop leaves the order to EachUnlikeTheLast, while
 * RunAttack starts one by its number. Take copies the tuning that the attacks read, and Start
 * finds the bullets and muzzles they share.
 */
#include "bosses/boss10.h"

#include "battle/bullet_pools.h"
#include "battle/bullets/enemy_bullet.h"
#include "battle/bullets/patterns.h"
#include "engine/core/random.h"

void Boss10::Take(const Boss10Attacks& attacks, float fireRate) {
    _type1NumOfBullet = attacks.Type1.NumOfBullet;
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _type2NumOfLine = attacks.Type2.NumOfLine;
    _type2FireOfRate = attacks.Type2.FireOfRate;
    _type2AngleFire = attacks.Type2.AngleFire;
    _type2BulletTight = attacks.Type2.BulletTight;
    _type2NumOfBulletInALine = attacks.Type2.NumOfBulletInALine;
    _type2SpeedOfBullet = attacks.Type2.SpeedOfBullet;
    _type3TimeOfFireAllow = attacks.Type3.TimeOfFireAllow;
    _type3FireOfRate = attacks.Type3.FireOfRate;
    _type3TimeOfFireReverse = attacks.Type3.TimeOfFireReverse;
    _type3SpeedOfBullet = attacks.Type3.SpeedOfBullet;
    _boss10DataFireRate = fireRate;
}

void Boss10::Start() {
    _bulletAttack1 = Bullet("Missile");
    _bulletAttack2 = Bullet("Bullet");
    _leftPos = Point("LeftPos");
    _rightPos = Point("RightPos");
    _middlePos = Point("MiddlePos");
}

Routine Boss10::RunAttack(int number) {
    return ByNumber(*this, number, &Boss10::Attack1, &Boss10::Attack2, &Boss10::Attack3);
}

Routine Boss10::AttackLoop() {
    PlayLoop(0, IdleAnim);
    co_await EachUnlikeTheLast();
}

// Pairs of missiles, one from each silo in a random order; they find the aircraft themselves.
Routine Boss10::Attack1() {
    PlayLoop(1, Attack1Anim);
    const std::array<const SceneObject*, 2> muzzles{&*_leftPos, &*_rightPos};
    for (int pair = 0; pair < _type1NumOfBullet; ++pair) {
        // Yields 0 or 1, as the upper bound is left out, so 1 - side is always the other silo.
        const int side = Random::Range(0, 2);
        for (const int from : {side, 1 - side}) {
            auto& missile = EnemyBulletPool::Instance()->Pool.Spawn(_bulletAttack1, muzzles[from]->Position());
            auto& mover = missile.Get<EnemyBulletMove>();
            mover.ResetMoveSpeed();
            // Set after the reset, so that the tuned speed is the one that stays.
            mover.MoveSpeed = _type1SpeedOfBullet;
            // The wait follows each missile, not each pair: 4 pairs at 0.5 seconds make 8 missiles
            // over 4 seconds.
            co_await Seconds(_type1FireOfRate);
        }
    }
    EndAttackAnim(1);
    co_await Seconds(2 - _decsRateShoot);
}

// A fan near straight down that drifts one way for twelve volleys, then back for twelve, and so on.
Routine Boss10::Attack2() {
    constexpr int VolleysPerSwing = 12;
    PlayLoop(1, Attack2Anim);
    // With no lines the step is 0 rather than a division by zero, and the volleys pass without a
    // bullet.
    const float step = _type2NumOfLine > 0 ? _type2AngleFire / float(_type2NumOfLine) : 0;
    // The divisor matches VolleysPerSwing, so one full swing covers BulletTight times AngleFire.
    // At 0.5 and 60 degrees that is 2.5 degrees a volley and 30 a swing; change both together.
    const float drift = _type2BulletTight * _type2AngleFire / 12;
    float sign = float(2 * Random::Range(1, 3) - 3);
    // Chosen from the sign before volley 0 flips it. A start of -1 puts the centre above Down and
    // then drifts it lower; a start of 1 puts it below and drifts it higher. Either way the first
    // swing heads back across the middle.
    const float factor = sign < 0 ? (_type2NumOfLine % 2 != 0 ? 1.5f : 0.7f) : -1.5f;
    float centre = factor * step + Down;
    // Five lines get offsets of 2, 1, 0, -1 and -2 steps. Four get 2, 1, 0 and -1, so an even fan
    // leans half a step to one side.
    const int half = _type2NumOfLine / 2;
    for (int volley = 0; volley < _type2NumOfBulletInALine; ++volley) {
        if (volley % VolleysPerSwing == 0)
            sign = -sign;
        for (int j = 0; j < _type2NumOfLine; ++j)
            Fire(_bulletAttack2, _middlePos->Position(), centre + step * float(half - j), _type2SpeedOfBullet);
        centre -= drift * sign;
        co_await Seconds(_type2FireOfRate);
    }
    EndAttackAnim(0.5f);
    co_await Seconds(1.5f - _decsRateShoot);
}

// Four arms a quarter turn apart, turning anticlockwise ten degrees a burst, then back from where they stopped.
Routine Boss10::Attack3() {
    constexpr float Turn = 10;
    PlayLoop(1, Attack3Anim);
    float angle = 0;
    // The timer adds up the waits, so FireOfRate has to be above 0 for the loop to end. With 2
    // seconds allowed and a rate of 0.5, bursts go out at 10, 20, 30 and 40 degrees, and the way
    // back begins at 30.
    for (float timer = 0; timer < _type3TimeOfFireAllow;) {
        angle += Turn;
        FireCross(angle);
        timer += _type3FireOfRate;
        co_await Seconds(_type3FireOfRate);
    }
    for (float timer = 0; timer < _type3TimeOfFireReverse;) {
        angle -= Turn;
        FireCross(angle);
        timer += _type3FireOfRate;
        co_await Seconds(_type3FireOfRate);
    }
    EndAttackAnim(0.5f);
    co_await Seconds(1.5f - _decsRateShoot);
}

void Boss10::FireCross(float angle) const {
    for (const float arm : Ring(4, angle))
        Fire(_bulletAttack2, _middlePos->Position(), arm, _type3SpeedOfBullet);
}
