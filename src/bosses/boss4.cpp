#include "bosses/boss4.h"

#include "battle/bullets/patterns.h"
#include "engine/core/random.h"

void Boss4::Take(const Boss4Attacks& attacks, float fireRate) {
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1TimeOfRate = attacks.Type1.TimeOfFire;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _type2NumOfLine = attacks.Type2.NumOfLine;
    _type2NumOfBulletInALine = float(attacks.Type2.NumOfBulletInALine);
    _type2FireOfRate = attacks.Type2.FireOfRate;
    _type2SpeedOfBullet = attacks.Type2.SpeedOfBullet;
    _type3TimeOfLife = attacks.Type3.TimeOfLife;
    _type3FireOfRate = attacks.Type3.FireOfRate;
    _type3SpeedOfBullet = attacks.Type3.SpeedOfBullet;
    _boss4DataFireRate = fireRate;
}

void Boss4::Start() {
    _bulletTemplate = Bullet("Bullet");
    _startPosFire = Point("StartPosFire");
    PlayLoop(0, IdleAnim);
}

Routine Boss4::AttackLoop() {
    for (;;) {
        co_await Attack1();
        co_await Attack2();
        co_await Attack3();
    }
}

Routine Boss4::RunAttack(int number) {
    return ByNumber(*this, number, &Boss4::Attack1, &Boss4::Attack2, &Boss4::Attack3);
}

Routine Boss4::Opening() {
    PlayOnce(1, StartAnim);
    co_await Seconds(WindUp);
    PlayLoop(1, Attack2Anim);
}

Routine Boss4::Closing() {
    PlayOnce(1, EndAnim);
    co_await Seconds(_boss4DataFireRate - _decsRateShoot);
}

// Four streams a quarter turn apart, turning clockwise 5 degrees a volley, each bullet up to 15 degrees off its stream.
Routine Boss4::Attack1() {
    constexpr float Wander = 15, Turn = 5;
    std::array<float, 4> streams{0, 90, 180, 270};
    float timer = 0;
    co_await Opening();
    while (timer < _type1TimeOfRate) {
        for (float& stream : streams) {
            const float bearing = Random::Range(stream - Wander, stream + Wander);
            Fire(_bulletTemplate, _startPosFire->Position(), Bearing(bearing), _type1SpeedOfBullet);
            stream += Turn;
        }
        timer += _type1FireOfRate;
        co_await Seconds(_type1FireOfRate);
    }
    co_await Closing();
}

// Fans that begin 55 degrees to the right of straight down and step across, so that they lean half a step to the
// right; each volley is narrower by 1.05 and faster by 1.05 squared.
Routine Boss4::Attack2() {
    _type2SpeedOfBullet1 = _type2SpeedOfBullet;
    float step = 110 / float(_type2NumOfLine);
    co_await Opening();
    for (int volley = 0; float(volley) < _type2NumOfBulletInALine; ++volley) {
        for (int line = 0; line < _type2NumOfLine; ++line) {
            const float fromDown = step * (float(_type2NumOfLine) * 0.5f - float(line));
            Fire(_bulletTemplate, _startPosFire->Position(), Down + fromDown, _type2SpeedOfBullet1);
        }
        co_await Seconds(_type2FireOfRate);
        step /= 1.05f;
        _type2SpeedOfBullet1 *= 1.05f * 1.05f;
    }
    co_await Closing();
}

// A spray at random into the 80 degrees below. Its budget counts 0.05 a shot, whatever the pause between shots.
Routine Boss4::Attack3() {
    constexpr float BudgetPerShot = 0.05f;
    float timer = 0;
    co_await Opening();
    while (timer < _type3TimeOfLife) {
        Fire(_bulletTemplate, _startPosFire->Position(), Bearing(Random::Range(140.f, 220.f)), _type3SpeedOfBullet);
        timer += BudgetPerShot;
        co_await Seconds(_type3FireOfRate);
    }
    co_await Closing();
}
