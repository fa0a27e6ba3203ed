/*
 * Runs three bullet attacks from a left and a right muzzle, one after another. Take fills the
 * tuning fields and Start resolves the bullet and the two muzzles; the attacks read both, so each
 * has to have run first. The loop then draws an attack number, RunAttack turns it into a routine,
 * and that routine plays its animation on track 1, fires, empties the track and rests in Pause
 * before the next draw.
 */
#include "bosses/boss9.h"

#include "battle/bullets/patterns.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

// Copies the numbers into the boss's own fields, so no attack needs the record after this returns.
void Boss9::Take(const Boss9Attacks& attacks, float fireRate) {
    _type1TimeOfFire = attacks.Type1.TimeOfFire;
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _type2NumOfBulletInALine = attacks.Type2.NumOfBulletInALine;
    _type2FireOfRate = attacks.Type2.FireOfRate;
    _type2NumOfLine = attacks.Type2.NumOfLine;
    _type2SpeedOfBullet = attacks.Type2.SpeedOfBullet;
    _type3NumOfBulletInALine = attacks.Type3.NumOfBulletInALine;
    _type3FireOfRate = attacks.Type3.FireOfRate;
    _type3NumOfLine = attacks.Type3.NumOfLine;
    _type3SpeedOfBullet = attacks.Type3.SpeedOfBullet;
    _boss9DataFireRate = fireRate;
}

// Both lookups throw when the file lacks the name, so a badly authored boss fails here and not in
// the middle of an attack.
void Boss9::Start() {
    _bulletBase = Bullet("Bullet");
    _leftAttack = Point("LeftAttack");
    _rightAttack = Point("RightAttack");
}

// Numbers out of range are clamped: 0 gives Attack1, and 4 gives Attack3.
Routine Boss9::RunAttack(int number) {
    return ByNumber(*this, number, &Boss9::Attack1, &Boss9::Attack2, &Boss9::Attack3);
}

Routine Boss9::AttackLoop() {
    PlayLoop(0, IdleAnim);
    co_await EachUnlikeTheLast();
}

// Two streams on one budget, so that together they fire about as many bullets as one would, twice as fast.
Routine Boss9::Attack1() {
    PlayLoop(1, Attack1Anim);
    // The left stream runs alongside; only the right one is awaited.
    StartRoutine(Attack1Each(_leftAttack));
    co_await Attack1Each(_rightAttack);
    PlayLoop(0, IdleAnim);
    EndAttackAnim(1);
    co_await Pause();
}

Routine Boss9::Attack1Each(Handle<SceneObject> muzzle) {
    _type1TimeOfFire1 = _type1TimeOfFire;
    // A shot still leaves when the budget is exactly 0: a budget of 1 at 0.25 a shot pays for
    // five. The rate must be above 0, or the budget never runs out.
    while (_type1TimeOfFire1 >= 0) {
        // The downward part is at least 0.1, so no shot flies level or upwards.
        const Vec2 direction{Random::Range(-1.f, 1.f), Random::Range(-1.f, -0.1f)};
        Fire(_bulletBase, muzzle->Position(), direction, _type1SpeedOfBullet);
        _type1TimeOfFire1 -= _type1FireOfRate;
        co_await Seconds(_type1FireOfRate);
    }
}

// Mirrored fans that cross below the boss, each one starting further out than the last.
Routine Boss9::Attack2() {
    constexpr float Spacing = 20, Turn = 15;
    PlayLoop(1, Attack2Anim);
    // The fans share 0.8 seconds: 4 fans leave 0.2 apart. The test avoids dividing by zero when
    // there are none.
    const float interval = _type2NumOfLine > 0 ? 0.8f / float(_type2NumOfLine) : 0;
    float start = -120;
    co_await Seconds(0.8f);
    for (int fan = 0; fan < _type2NumOfLine; ++fan) {
        for (const float angle : Sweep(start, _type2NumOfBulletInALine, Spacing)) {
            Fire(_bulletBase, _leftAttack->Position(), angle, _type2SpeedOfBullet);
            // Taking the angle from 180 mirrors it left to right: -120 becomes 300, which is the
            // same as -60.
            Fire(_bulletBase, _rightAttack->Position(), 180 - angle, _type2SpeedOfBullet);
        }
        start -= Turn;
        co_await Seconds(interval);
    }
    EndAttackAnim(0.5f);
    co_await Pause();
}

// The same two narrow fans again and again, aimed once at where the aircraft was.
Routine Boss9::Attack3() {
    constexpr float Width = 30;
    const float interval = 2 * _type3FireOfRate;
    // Five bullets give a spacing of 6, so they leave at -15, -9, -3, 3 and 9 degrees from the
    // aim.
    const float spacing = _type3NumOfBulletInALine > 0 ? Width / float(_type3NumOfBulletInALine) : 0;
    PlayLoop(1, Attack3Anim);
    // Worked out before the loop, so later volleys keep these angles even if the aircraft has
    // moved.
    const float leftStart = Aimed(_leftAttack->Position()) - Width / 2;
    const float rightStart = Aimed(_rightAttack->Position()) - Width / 2;
    for (int volley = 0; volley < _type3NumOfLine; ++volley) {
        Log::Info("Time Fire {} : {}", volley + 1, Time::Now());
        for (int k = 0; k < _type3NumOfBulletInALine; ++k) {
            Fire(_bulletBase, _leftAttack->Position(), leftStart + float(k) * spacing, _type3SpeedOfBullet);
            Fire(_bulletBase, _rightAttack->Position(), rightStart + float(k) * spacing, _type3SpeedOfBullet);
        }
        co_await Seconds(interval);
    }
    EndAttackAnim(0.5f);
    co_await Pause();
}
