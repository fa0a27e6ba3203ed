#include "bosses/boss8.h"

#include "battle/bullets/patterns.h"
#include "battle/seams/aircraft.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

void Boss8::Take(const Boss8Attacks& attacks, float fireRate) {
    _type1TimeOfFire = attacks.Type1.TimeOfFire;
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _type2NumOfBulletInALine = attacks.Type2.NumOfBulletInALine;
    _type2NumOfLine = attacks.Type2.NumOfLine;
    _type2SpeedOfBullet = attacks.Type2.SpeedOfBullet;
    _type3TimeOfFire = attacks.Type3.TimeOfFire;
    _type3FireOfRate = attacks.Type3.FireOfRate;
    _type3SpeedOfBullet = attacks.Type3.SpeedOfBullet;
    _boss8DataFireRate = fireRate;
}

void Boss8::OnEnable() {
    Boss::OnEnable();
    SetHeat(0);
}

void Boss8::OnDisable() {
    Boss::OnDisable();
    SetHeat(0);
}

void Boss8::Start() {
    _bulletBase = Bullet("BulletBase");
    _leftAttack = Point("LeftAttack");
    _rightAttack = Point("RightAttack");
}

Routine Boss8::AttackLoop() {
    PlayLoop(0, IdleAnim);
    co_await EachUnlikeTheLast();
}

Routine Boss8::RunAttack(int number) {
    return ByNumber(*this, number, &Boss8::Attack1, &Boss8::Attack2, &Boss8::Attack3);
}

void Boss8::SetHeat(float heat) const {
    if (Anim)
        for (const std::string& part : HeatParts)
            Anim->SetPartFlash(part, heat);
}

Routine Boss8::Rest() {
    const float rest = _boss8DataFireRate - _decsRateShoot;
    StartRoutine(HeatUp(rest));
    co_await Seconds(rest);
}

// White-hot by the end of the rest, and cooling again as the next attack opens.
Routine Boss8::HeatUp(float seconds) {
    constexpr float CoolSeconds = 0.3f;
    const float lead = std::min(seconds, HeatSeconds);
    if (seconds > lead)
        co_await Seconds(seconds - lead);
    for (float time = 0; time < lead; time += Time::Delta()) {
        SetHeat(Heat * time / lead);
        co_await NextFrame();
    }
    for (float time = 0; time < CoolSeconds; time += Time::Delta()) {
        SetHeat(Heat * (1 - time / CoolSeconds));
        co_await NextFrame();
    }
    SetHeat(0);
}

// A pair at a time, each shot somewhere within 45 degrees of straight down, until a budget that each pair takes a
// tenth of a second from, whatever the pause between pairs, runs out.
Routine Boss8::Attack1() {
    _type1TimeOfFire1 = _type1TimeOfFire;
    PlayLoop(1, Attack1Anim);
    Vec2 direction{0, -1};
    co_await Seconds(_type1FireOfRate);
    while (_type1TimeOfFire1 >= 0) {
        for (const SceneObject* muzzle : {&*_leftAttack, &*_rightAttack}) {
            direction.x = Random::Range(-1.f, 1.f);
            Fire(_bulletBase, muzzle->Position(), direction, _type1SpeedOfBullet);
        }
        _type1TimeOfFire1 -= 0.1f;
        co_await Seconds(_type1FireOfRate);
    }
    EndAttackAnim(0.5f);
    co_await Rest();
}

// Fans from both cannons about the aircraft's bearing, taken once and folded into the lower half. The step is a whole
// number of degrees, and the fan begins half its count of steps before that bearing, so an even fan leans left.
Routine Boss8::Attack2() {
    PlayLoop(1, Attack2Anim);
    const int count = _type2NumOfBulletInALine;
    const int wholeStep = 90 / count, stepsBefore = count / 2;
    const auto step = float(wholeStep);
    const float aim = -std::abs(AngleOf(Aircraft::Current().Position() - Object().Position()));
    for (int fan = 0; fan < _type2NumOfLine; ++fan) {
        for (const float angle : Sweep(aim - step * float(stepsBefore), count, step))
            for (const SceneObject* muzzle : {&*_leftAttack, &*_rightAttack})
                Fire(_bulletBase, muzzle->Position(), angle, _type2SpeedOfBullet);
        co_await Seconds(0.15f);
    }
    co_await Rest();
}

// As many rings as each has bullets, one ring at each step of the fire rate. Each ring turns a third of its spacing
// from the last, and its first bullet still flies where the last ring's last turn left it, a third behind the rest.
Routine Boss8::Attack3() {
    PlayLoop(1, Attack3Anim);
    const float rings = _type3TimeOfFire / _type3FireOfRate;
    const float step = 360 / rings;
    float angle = 0;
    Vec2 direction = DirectionOf(angle);
    for (int ring = 0; float(ring) < rings; ++ring) {
        angle += step / 3;
        for (int bullet = 0; float(bullet) < rings; ++bullet) {
            for (const SceneObject* muzzle : {&*_leftAttack, &*_rightAttack})
                Fire(_bulletBase, muzzle->Position(), direction, _type3SpeedOfBullet);
            angle += step;
            direction = DirectionOf(angle);
        }
        co_await Seconds(_type3FireOfRate);
    }
    EndAttackAnim(0.5f);
    co_await Rest();
}
