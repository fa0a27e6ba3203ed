#include "bosses/boss5.h"

#include "battle/bullet_pools.h"
#include "battle/bullets/patterns.h"
#include "battle/layers.h"
#include "battle/seams/aircraft.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utilities/game_define.h"

namespace {

/// The fists heat for this long before each fan, and the furnace before the bomb: the lengths of their animations.
constexpr float FanWindUp = 0.8181818f, BombWindUp = 1.00662f;
/// Where the arms rest when they aim at nothing: below the middle of the field.
constexpr Vec2 ArmPark{0, -10};
/// Degrees a second.
constexpr float EyeTurnRate = 360, ArmTurnRate = 180, BombSpin = 70;
/// How much larger the bomb grows just before it bursts.
constexpr float BombSwell = 0.3f;
/// How far an arm swings out, and in: further in, its fist would go behind the furnace.
constexpr float ArmOut = 30, ArmIn = 10;

TemplateRef MakeBomb(const Boss5::SplittingBullet& bomb) {
    return Template::Make("SlagBomb", [bomb](SceneObject& object) {
        object.Tag = GameTag::EnemyTag;
        object.Layer = BattleLayer::EnemyBullet;
        object.Add<EnemyBullet>();
        object.Add<CircleCollider>(bomb.Radius);
        Depths::HostileFire.Place(object.AddChild("Picture").Add<SpriteRenderer>(bomb.Picture));
        object.Add<Boss5Bullet3>(bomb.Burst);
    });
}

} // namespace

void Boss5Bullet3::OnEnable() {
    _countTime2 = 0;
    _startTime = 0;
    _currentFire = 0;
    _previousDirection = 0;
    _isActive = false;
    _moveTime = Random::Range(0.5f, 1.f);
    if (SceneObject* picture = Object().FindChild("Picture"))
        picture->SetLocalScale(1);
}

void Boss5Bullet3::Start() {
    _anglePerDirection = 360 / NumberDirection;
}

void Boss5Bullet3::Update() {
    const float delta = Time::Delta();
    _countTime2 += delta;
    // It turns as it goes, and swells towards each burst.
    if (SceneObject* picture = Object().FindChild("Picture")) {
        picture->SetLocalRotation(picture->LocalRotation() - BombSpin * delta);
        const float swell = _countTime2 > _moveTime ? _startTime / _delayActive : 0;
        picture->SetLocalScale(1 + BombSwell * swell * swell);
    }
    if (_moveTime >= _countTime2) {
        Object().Move(Rotated({0, -Speed * delta}, Object().Rotation()));
        return;
    }
    _startTime += delta;
    if (_isActive) {
        if (_currentFire > _numberFire) {
            EnemyBulletPool::Instance()->Despawn(Object());
            return;
        }
        ++_currentFire;
        Fire();
        _isActive = false;
    } else if (_startTime >= _delayActive) {
        _isActive = true;
        _startTime = 0;
    }
}

void Boss5Bullet3::Fire() {
    const float step = _anglePerDirection;
    for (int direction = 1; direction <= NumberDirection; ++direction) {
        StartFire(_previousDirection + step);
        _previousDirection += step;
    }
    _previousDirection += step * 0.5f;
}

// The fan is off-centre: it runs from half its width before the direction to one step short of half its width after.
void Boss5Bullet3::StartFire(float startAngle) {
    float angle = startAngle - _angleDiff;
    for (int bullet = 0; bullet < NumberBullet; ++bullet) {
        ::Fire(BulletPre, Object().Position(), angle);
        angle += 2 * _angleDiff / float(NumberBullet);
    }
}

void Boss5::SplittingBullet::Fields(Archive& archive) {
    archive("Picture", Picture)("Radius", Radius)("Burst", Burst);
    if (archive.Reading() && (!Picture || !Burst || Radius <= 0))
        archive.Fail("a bomb needs a Picture, a Burst and a Radius above 0");
}

void Boss5::Setup::Fields(Archive& archive) {
    archive("Eye", Eye)("LeftArm", LeftArm)("RightArm", RightArm)("Bomb", Bomb);
}

Boss5::Boss5(const Setup& setup)
    : eyePart(setup.Eye), leftArmPart(setup.LeftArm), rightArmPart(setup.RightArm),
      _bulletAttack3(MakeBomb(setup.Bomb)) {}

void Boss5::Build(SceneObject& /*object*/, const BossFile<Setup>& file) {
    for (const std::string* part : {&file.Setup.Eye, &file.Setup.LeftArm, &file.Setup.RightArm})
        file.skeleton->PartIndex(*part);
}

void Boss5::Take(const Boss5Attacks& attacks, float fireRate) {
    _type1NumOfBulletInALine = float(attacks.Type1.NumOfBulletInALine);
    _type1NumOfLine = attacks.Type1.NumOfLine;
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _type2NumOfLine = attacks.Type2.NumOfLine;
    _type2NumOfBulletInALine = float(attacks.Type2.NumOfBulletInALine);
    _type2FireOfRate = attacks.Type2.FireOfRate;
    _type2SpeedOfBullet = attacks.Type2.SpeedOfBullet;
    _type3SpeedOfBullet = attacks.Type3.SpeedOfBullet;
    _type3NumOfBulletInALine = attacks.Type3.NumOfBulletInALine;
    _type3NumOfLine = attacks.Type3.NumOfLine;
    _boss5DataFireRate = fireRate;
}

void Boss5::Start() {
    _bulletTemplate = Bullet("Bullet");
    _leftAttack = Point("LeftAttack");
    _rightAttack = Point("RightAttack");
    _middleAttack = Point("MiddleAttack");
    if (Anim) {
        leftArmRest = AngleOf(_leftAttack->Position() - Anim->PartPosition(leftArmPart));
        rightArmRest = AngleOf(_rightAttack->Position() - Anim->PartPosition(rightArmPart));
    }
}

void Boss5::OnEnable() {
    Boss::OnEnable();
    _isAttack2 = false;
    eyeTurn = leftArmTurn = rightArmTurn = 0;
    _targetArm = ArmPark;
}

void Boss5::Update() {
    Boss::Update();
    if (Aircraft::Exists())
        _targetEye = Aircraft::Current().Position();
    _targetArm = _isAttack2 ? _targetEye : ArmPark;
    if (!Anim)
        return;
    TurnTowards(eyePart, Down, _targetEye, {-180, 180}, EyeTurnRate, eyeTurn);
    // Counter-clockwise turns the left fist in, and the right one out.
    TurnTowards(leftArmPart, leftArmRest, _targetArm, {-ArmOut, ArmIn}, ArmTurnRate, leftArmTurn);
    TurnTowards(rightArmPart, rightArmRest, _targetArm, {-ArmIn, ArmOut}, ArmTurnRate, rightArmTurn);
}

void Boss5::TurnTowards(const std::string& part, float rest, Vec2 target, std::pair<float, float> range, float rate,
                        float& turn) const {
    const float wanted =
        std::clamp(DeltaAngle(rest, AngleOf(target - Anim->PartPosition(part))), range.first, range.second);
    const float most = rate * Time::Delta();
    turn += std::clamp(DeltaAngle(turn, wanted), -most, most);
    Anim->SetPartTurn(part, turn);
}

Routine Boss5::AttackLoop() {
    co_await EachUnlikeTheLast();
}

Routine Boss5::RunAttack(int number) {
    return ByNumber(*this, number, &Boss5::Attack1, &Boss5::Attack2, &Boss5::Attack3);
}

// Each fan sweeps from 60° clockwise of straight down to one step short of 60° the other way, alike from both fists.
Routine Boss5::Attack1() {
    const float step = 120 / _type1NumOfBulletInALine;
    for (int fan = 0; fan < _type1NumOfLine; ++fan) {
        PlayLoop(1, Attack1Anim);
        float angle = Down - 60;
        co_await Seconds(FanWindUp);
        for (int bullet = 0; bullet < _type1NumOfBulletInALine; ++bullet, angle += step) {
            Fire(_bulletTemplate, _leftAttack->Position(), angle, _type1SpeedOfBullet);
            Fire(_bulletTemplate, _rightAttack->Position(), angle, _type1SpeedOfBullet);
        }
        co_await Seconds(_type1FireOfRate);
    }
    EndAttackAnim(0.5f);
    co_await Seconds(_boss5DataFireRate - _decsRateShoot);
}

// Each fist's fan starts 15° clockwise of its own line to the aircraft and spans 30°. Then the next attack comes at
// once.
Routine Boss5::Attack2() {
    _isAttack2 = true;
    const float step = 30 / _type2NumOfBulletInALine;
    for (int fan = 0; fan < _type2NumOfLine; ++fan) {
        PlayLoop(1, Attack1Anim);
        co_await Seconds(FanWindUp);
        float left = Aimed(_leftAttack->Position()) - 15, right = Aimed(_rightAttack->Position()) - 15;
        for (int bullet = 0; bullet < _type2NumOfBulletInALine; ++bullet, left += step, right += step) {
            Fire(_bulletTemplate, _leftAttack->Position(), left, _type2SpeedOfBullet);
            Fire(_bulletTemplate, _rightAttack->Position(), right, _type2SpeedOfBullet);
        }
        co_await Seconds(_type2FireOfRate);
    }
    EndAttackAnim(0.5f);
    _isAttack2 = false;
}

// Once released, the bomb goes its own way: the rest does not wait for its bursts.
Routine Boss5::Attack3() {
    PlayLoop(1, Attack3Anim);
    co_await Seconds(BombWindUp);
    SceneObject& bomb = EnemyBulletPool::Instance()->Pool.Spawn(_bulletAttack3, _middleAttack->Position()).Object();
    if (auto* split = bomb.Find<Boss5Bullet3>()) {
        split->NumberDirection = float(_type3NumOfLine);
        split->Speed = _type3SpeedOfBullet;
        split->NumberBullet = _type3NumOfBulletInALine;
    }
    co_await Seconds(_boss5DataFireRate + 1 - _decsRateShoot);
    EndAttackAnim(0.5f);
}
