#include "bosses/boss6.h"

#include "battle/bullets/patterns.h"
#include "engine/core/random.h"

#include <limits>

namespace {

constexpr float WindUpTime = 0.625f;

/// Volleys or shots in a firing time; none when the rate would never let one through.
int Shots(float timeOfFire, float fireOfRate) {
    return fireOfRate > 0 ? int(timeOfFire / fireOfRate) : 0;
}

} // namespace

void Boss6::Setup::Fields(Archive& archive) {
    archive("AngleBullet2", AngleBullet2)("AngleBullet3", AngleBullet3)("AnglePerChangeBullet3", AnglePerChangeBullet3);
    if (archive.Reading() && (AngleBullet2 <= 0 || AngleBullet3 <= 0 || AnglePerChangeBullet3 <= 0))
        archive.Fail("the ray's angles must be above 0");
}

void Boss6::Take(const Boss6Attacks& attacks, float fireRate) {
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1TimeOfFire = attacks.Type1.TimeOfFire;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _type2TimeOfFire = attacks.Type2.TimeOfFire;
    _type2FireOfRate = attacks.Type2.FireOfRate;
    _type2NumOfLine = attacks.Type2.NumOfLine;
    _type2SpeedOfBullet = attacks.Type2.SpeedOfBullet;
    _type3TimeOfFire = attacks.Type3.TimeOfFire;
    _type3FireOfRate = attacks.Type3.FireOfRate;
    _type3SpeedOfBullet = attacks.Type3.SpeedOfBullet;
    _boss6DataFireRate = fireRate;
}

void Boss6::Start() {
    _bulletTemplate1 = Bullet("Slowing");
    _bulletTemplate2 = Bullet("Needle");
    _middleAttack = Point("MiddleAttack");
}

// The fans come every other time; between them the stream or the scissors, either at even odds.
Routine Boss6::AttackLoop() {
    constexpr int Fans = 1;
    for (int previous = -1;;) {
        int next = Fans;
        if (previous == Fans) {
            do
                next = Random::Range(0, 3);
            while (next == Fans);
        }
        previous = next;
        co_await RunAttack(next + 1);
    }
}

Routine Boss6::RunAttack(int number) {
    return ByNumber(*this, number, &Boss6::Attack1, &Boss6::Attack2, &Boss6::Attack3);
}

Routine Boss6::WindUp(int attack) {
    PlayLoop(1, attack == 1 ? Attack1Anim : attack == 2 ? Attack2Anim : Attack3Anim);
    co_await Seconds(WindUpTime);
    PlayLoop(1, IdleAnim);
}

// Aimed at the aircraft where it is at each shot. Each bullet slows to a crawl a quarter of a second out, so the stream
// bunches up in front of the ray.
Routine Boss6::Attack1() {
    _type1TimeOfFire1 = _type1TimeOfFire;
    co_await WindUp(1);
    while (_type1TimeOfFire1 > 0) {
        const Vec2 from = _middleAttack->Position();
        Fire(_bulletTemplate1, from, TowardsAircraft(from), _type1SpeedOfBullet).SetSpeed(_type1SpeedOfBullet);
        _type1TimeOfFire1 -= _type1FireOfRate;
        co_await Seconds(_type1FireOfRate);
    }
    EndAttackAnim(0.5f);
    co_await Seconds(_boss6DataFireRate - _decsRateShoot);
}

// A fan centred on the aircraft; with an even count the extra bullet goes clockwise. Then the next attack comes at
// once.
Routine Boss6::Attack2() {
    const int volleys = Shots(_type2TimeOfFire, _type2FireOfRate);
    co_await WindUp(2);
    for (int volley = 0; volley < volleys; ++volley) {
        const Vec2 from = _middleAttack->Position();
        const float aimed = Aimed(from);
        for (int offset = -(_type2NumOfLine / 2); offset < _type2NumOfLine - _type2NumOfLine / 2; ++offset)
            Fire(_bulletTemplate2, from, aimed + _angleBullet2 * float(offset), _type2SpeedOfBullet);
        co_await Seconds(_type2FireOfRate);
    }
    EndAttackAnim(0.5f);
}

// A pair that opens to its widest, closes to one bullet straight down, and opens again. Then the next attack at once.
Routine Boss6::Attack3() {
    const int shots = Shots(_type3TimeOfFire, _type3FireOfRate);
    diffAngle = _angleBullet3;
    float sweep = _angleBullet3;
    co_await WindUp(3);
    for (int shot = 0; shot < shots; ++shot) {
        const Vec2 from = _middleAttack->Position();
        if (diffAngle <= std::numeric_limits<float>::denorm_min()) {
            Fire(_bulletTemplate2, from, Down, _type3SpeedOfBullet);
        } else {
            Fire(_bulletTemplate2, from, Down + diffAngle, _type3SpeedOfBullet);
            Fire(_bulletTemplate2, from, Down - diffAngle, _type3SpeedOfBullet);
        }
        sweep += _anglePerChangeBullet3;
        diffAngle = PingPong(sweep, _angleBullet3);
        co_await Seconds(_type3FireOfRate);
    }
    EndAttackAnim(0.5f);
}
