#include "bosses/boss3.h"

#include "battle/bullets/patterns.h"

void Boss3::Take(const Boss3Attacks& attacks, float fireRate) {
    _type1NumOfBullet = attacks.Type1.NumOfBullet;
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _typ2NumOfCircle = attacks.Type2.NumOfCircle;
    _typ2NumOfBulletInACircle = float(attacks.Type2.NumOfBulletInACircle);
    _typ2FireOfRate = attacks.Type2.FireOfRate;
    _typ2SpeedOfBullet = attacks.Type2.SpeedOfBullet;
    _type3NumOfBullet = attacks.Type3.NumOfBullet;
    _type3FireOfRate = attacks.Type3.FireOfRate;
    _type3SpeedOfBullet = attacks.Type3.SpeedOfBullet;
    _boss3DataFireRate = fireRate;
}

void Boss3::Start() {
    _bulletTemplate = Bullet("Bullet");
    _centerAttackPos = Point("CenterAttack");
    PlayLoop(0, IdleAnim);
}

Routine Boss3::AttackLoop() {
    for (;;) {
        co_await Attack1();
        co_await Attack2();
        co_await Attack3();
    }
}

Routine Boss3::RunAttack(int number) {
    return ByNumber(*this, number, &Boss3::Attack1, &Boss3::Attack2, &Boss3::Attack3);
}

// Single shots, each at the aircraft where it is at that moment.
Routine Boss3::Attack1() {
    PlayLoop(1, Attack1Anim);
    for (int shot = 0; shot < _type1NumOfBullet; ++shot) {
        const Vec2 from = _centerAttackPos->Position();
        Fire(_bulletTemplate, from, TowardsAircraft(from), _type1SpeedOfBullet);
        co_await Seconds(_type1FireOfRate);
    }
    EndAttackAnim(0.3f);
    co_await Seconds(_boss3DataFireRate - _decsRateShoot);
}

// Rings from straight down round the clock, every ring on the same bearings, so that the gaps stay where they are.
Routine Boss3::Attack2() {
    PlayLoop(1, Attack2Anim);
    float bearing = 180;
    const float step = 360 / _typ2NumOfBulletInACircle;
    co_await Seconds(1);
    for (int ring = 0; ring < _typ2NumOfCircle; ++ring) {
        for (int bullet = 0; float(bullet) < _typ2NumOfBulletInACircle; ++bullet, bearing += step)
            Fire(_bulletTemplate, _centerAttackPos->Position(), Bearing(bearing), _typ2SpeedOfBullet);
        co_await Seconds(_typ2FireOfRate);
    }
    EndAttackAnim(0.3f);
    co_await Seconds(_boss3DataFireRate - _decsRateShoot);
}

// The picture, aimed once and fired a line at a time from its bottom row up, so that it flies the right way up.
Routine Boss3::Attack3() {
    constexpr float ColumnStep = 3;
    constexpr float HalfWidth = Columns * ColumnStep * 0.5f;
    PlayLoop(1, Attack3Anim);
    co_await Seconds(0.1f);
    for (int picture = 0; picture < _type3NumOfBullet; ++picture) {
        const float aim = Aimed(_centerAttackPos->Position());
        const std::vector<float> columns = Sweep(aim - HalfWidth, Columns, ColumnStep);
        for (int row = Rows - 1; row >= 0; --row) {
            for (int column = 0; column < Columns; ++column)
                if (imgBullet[row][column])
                    Fire(_bulletTemplate, _centerAttackPos->Position(), columns[column], _type3SpeedOfBullet);
            co_await Seconds(0.05f);
        }
        co_await Seconds(_type3FireOfRate);
    }
    co_await Seconds(_boss3DataFireRate - _decsRateShoot);
}
