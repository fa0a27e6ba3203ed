#include "bosses/boss2.h"

#include "battle/bullet_pools.h"
#include "battle/bullets/enemy_bullet.h"
#include "battle/bullets/patterns.h"
#include "battle/layers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utilities/game_define.h"

namespace {

/// Deadly to touch like any hostile bullet, with a laser in each lens.
void BuildCarrier(SceneObject& carrier, const Boss2::Carrier& record) {
    carrier.Tag = GameTag::EnemyTag;
    carrier.Layer = BattleLayer::EnemyBullet;
    std::vector<Handle<LaserScript>> lasers;
    for (const Boss2::Carrier::Lens& lens : record.Lenses) {
        SceneObject& object = carrier.AddChild("Lens");
        object.SetLocalPosition(lens.At);
        object.SetLocalRotation(lens.Angle);
        lasers.emplace_back(object.Add<LaserScript>(record.Laser));
    }
    carrier.Add<EnemyBullet>();
    carrier.Add<CircleCollider>(record.Radius);
    Depths::HostileFire.Place(carrier.Add<SpriteRenderer>(record.Picture), 1);
    carrier.Add<Boss2Bullet2>(std::move(lasers));
}

} // namespace

void Boss2::Carrier::Fields(Archive& archive) {
    archive("Picture", Picture)("Radius", Radius)("Lenses", Lenses)("Laser", Laser);
    if (archive.Reading() && (!Picture || Radius <= 0 || Lenses.empty()))
        archive.Fail("a carrier needs a Picture, a Radius above 0 and at least one of its Lenses");
}

void Boss2::Setup::Fields(Archive& archive) {
    archive("Carrier", carrier);
    if (archive.Reading())
        carrierTemplate =
            Template::Make("Boss2Carrier", [record = carrier](SceneObject& object) { BuildCarrier(object, record); });
}

void Boss2Bullet2::OnEnable() {
    _countTime2 = 0;
    _startTime = 0;
    _isActive = false;
    _moveTime = Random::Range(0.5f, 0.7f);
}

// It drifts for a moment towards a point below the middle of the field, then waits, fires, and is gone.
void Boss2Bullet2::Update() {
    const float delta = Time::Delta();
    _countTime2 += delta;
    if (_moveTime >= _countTime2) {
        _transform->SetPosition(MoveTowards(_transform->Position(), {0, -_speed}, _speed * delta));
        return;
    }
    _startTime += delta;
    if (_isActive) {
        if (_startTime >= _totalDuration)
            Brantle::Common::Pools::Despawn(Object());
    } else if (_startTime >= _delayActive) {
        _isActive = true;
        for (const Handle<LaserScript>& laser : _lasers) {
            laser->Duration = Duration;
            StartRoutine(laser->ShowLaser());
        }
    }
}

void Boss2::Take(const Boss2Attacks& attacks, float fireRate) {
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1TimeOfFire = attacks.Type1.TimeOfFire;
    _type2TimeLifeLazer = attacks.Type2TimeLifeLazer;
    _type3TimeLifeLazer = attacks.Type3TimeLifeLazer;
    _boss2DataFireRate = fireRate;
}

void Boss2::OnEnable() {
    Boss::OnEnable();
    _curAttackIndex = -1;
}

void Boss2::Start() {
    _bulletTemplate1 = Bullet("Spray");
    _leftAttackPos = Point("LeftAttack");
    _centerAttackPos = Point("CenterAttack");
    _rightAttackPos = Point("RightAttack");
    LaserBoss = Laser("LaserBoss");
    waitFor2Seconds = Seconds(_boss2DataFireRate - _decsRateShoot);
    PlayLoop(0, IdleAnim);
}

Routine Boss2::AttackLoop() {
    PlayLoop(0, IdleAnim);
    for (;;) {
        _curAttackIndex = Unlike(_curAttackIndex, AttackCount());
        co_await RunAttack(_curAttackIndex + 1);
    }
}

Routine Boss2::RunAttack(int number) {
    return ByNumber(*this, number, &Boss2::Attack1, &Boss2::Attack2, &Boss2::Attack3);
}

// Shots on random headings, for as long as its budget of seconds lasts: one more than the budget holds whole rates.
Routine Boss2::Attack1() {
    _type1TimeOfFire1 = _type1TimeOfFire;
    PlayLoop(1, Attack1Anim);
    while (_type1TimeOfFire1 >= 0) {
        const Vec2 direction{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        Fire(_bulletTemplate1, _centerAttackPos->Position(), direction, _type1SpeedOfBullet);
        _type1TimeOfFire1 -= _type1FireOfRate;
        co_await Seconds(_type1FireOfRate);
    }
    // The turret spins on until the next attack takes over.
    PlayLoop(0, IdleAnim);
    co_await waitFor2Seconds;
}

// The prow's laser warns while it follows the aircraft, and fires on by itself through the rest that follows.
Routine Boss2::Attack2() {
    PlayLoop(1, Attack2Anim);
    LaserBoss->Duration = _type2TimeLifeLazer;
    StartRoutine(LaserBoss->ShowLaser());
    co_await waitFor2Seconds;
}

// A carrier from each pod, each turned its own random way.
Routine Boss2::Attack3() {
    PlayLoop(1, Attack3Anim);
    for (const SceneObject* pod : {&*_leftAttackPos, &*_rightAttackPos}) {
        SceneObject& carrier = EnemyBulletPool::Instance()->Pool.Spawn(_bulletTemplate3, pod->Position()).Object();
        carrier.SetRotation(Random::Range(0.f, 360.f));
        carrier.Get<Boss2Bullet2>().Duration = _type3TimeLifeLazer;
    }
    co_await Seconds(_boss2DataFireRate);
}
