#include "bosses/boss7.h"

#include "battle/bullets/patterns.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "battle/seams/aircraft.h"
#include "bosses/frame/boss_file.h"
#include "engine/core/random.h"

namespace {

/// Where the crown hangs, beside the figure that it is laid over.
constexpr const char* SubAnimName = "SubAnim";

} // namespace

void Boss7::Setup::Fields(Archive& archive) {
    archive("SubSkeleton", SubSkeleton)("Type2FireOfRate", Type2FireOfRate);
}

Boss7::Boss7(const Setup& setup) : _type2FireOfRate(setup.Type2FireOfRate) {}

void Boss7::Build(SceneObject& object, const BossFile<Setup>& file) {
    SceneObject& render = *object.Get<::BossBase>().RenderTran;
    Depths::Boss.Place(render.AddChild(SubAnimName).Add<Skeleton>(file.Setup.SubSkeleton), 1);
}

void Boss7::BuildFigure(SceneObject& object, const BossFile<Setup>& file) {
    const auto& figure = object.Get<Skeleton>();
    auto& crown = object.AddChild(SubAnimName).Add<Skeleton>(file.Setup.SubSkeleton, file.AppearAnim);
    crown.SetSorting(figure.Layer(), figure.Order() + 1);
}

void Boss7::Take(const Boss7Attacks& attacks, float fireRate) {
    _type1NumOfBullet = attacks.Type1.NumOfBullet;
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _type2NumOfBullet = attacks.Type2.NumOfBullet;
    _type2SpeedOfBullet = attacks.Type2.SpeedOfBullet;
    _type3TimeOfFire = attacks.Type3.TimeOfFire;
    _type3FireOfRate = attacks.Type3.FireOfRate;
    _type3SpeedOfBullet = attacks.Type3.SpeedOfBullet;
    _type4NumOfBulletInALine = attacks.Type4.NumOfBulletInALine;
    _type4NumOfLine = attacks.Type4.NumOfLine;
    _type4FireOfRate = attacks.Type4.FireOfRate;
    _type4SpeedOfBullet = attacks.Type4.SpeedOfBullet;
    _boss7DataFireRate = fireRate;
}

void Boss7::Wake() {
    Boss::Wake();
    if (SceneObject* crown = EnemyBase->RenderTran->FindChild(SubAnimName))
        SubAnim = _otherSkin = crown->Find<Skeleton>();
}

void Boss7::OnEnable() {
    Boss::OnEnable();
    if (SubAnim) {
        SubAnim->SetToSetupPose();
        SubAnim->PlayLoop(0, AppearAnim);
    }
    if (_otherSkin)
        _otherSkin->Flash = 0;
}

void Boss7::OnDisable() {
    Boss::OnDisable();
    if (_otherSkin)
        _otherSkin->Flash = 0;
}

// The base flashes the figure; the crown flashes only on a hit where the figure started no flash of its own.
void Boss7::OnEnemyHitDam() {
    Boss::OnEnemyHitDam();
    if (!FlashRunning() && _otherSkin)
        StartRoutine(FadeTakeDamage(_otherSkin));
}

void Boss7::Start() {
    _bulletTemplate12 = Bullet("Bullet12");
    _bulletAttack3 = Bullet("BulletAttack3");
    _bulletAttack4 = Bullet("BulletAttack4");
    _leftAttack = Point("LeftAttack");
    _rightAttack = Point("RightAttack");
}

Routine Boss7::AttackLoop() {
    co_await EachUnlikeTheLast();
}

Routine Boss7::RunAttack(int number) {
    return ByNumber(*this, number, &Boss7::Attack1, &Boss7::Attack2, &Boss7::Attack3, &Boss7::Attack4);
}

// Five abreast from each sceptre, flying side by side at the aircraft: the rake is a twentieth of the way to it
// between neighbours, so it is wider the farther the aircraft is.
Routine Boss7::Attack1() {
    const float rest = _boss7DataFireRate - _decsRateShoot;
    for (int volley = 0; volley < _type1NumOfBullet; ++volley) {
        for (const SceneObject* muzzle : {&*_leftAttack, &*_rightAttack}) {
            const Vec2 from = muzzle->Position();
            const Vec2 towards = Aircraft::Current().Position() - from;
            const Vec2 across{-towards.y, towards.x};
            for (int abreast = -2; abreast <= 2; ++abreast)
                Fire(_bulletTemplate12, from + 0.05f * float(abreast) * across, towards, _type1SpeedOfBullet);
        }
        co_await Seconds(_type1FireOfRate);
    }
    co_await Seconds(rest);
}

// Two showers from the top of the field, in groups of three at different speeds. The count steps on once more after
// each group, so a shower of n drops only n - n / 4 of them.
Routine Boss7::Attack2() {
    const GameConfig& field = GameConfig::Instance();
    const float bx = field.BulletMoveRangX - 0.5f, by = field.BulletMoveRangY - 0.5f;
    for (int shower = 0; shower < 2; ++shower) {
        const int count = Random::Range(_type2NumOfBullet, _type2NumOfBullet + 5);
        for (int index = 0; index < count;) {
            for (int drop = 0; drop < 3 && index < count; ++drop, ++index)
                Fire(_bulletTemplate12, {Random::Range(-bx, bx), by}, Down, _type2SpeedOfBullet)
                    .SetDirect(Vec2{0, -Random::Range(0.5f, 1.5f)}, false);
            co_await Seconds(_type2FireOfRate);
            ++index;
        }
        co_await Seconds(1);
    }
    EndAttackAnim(0.5f);
    // The ladder's shortening is not taken off this rest.
    co_await Seconds(_boss7DataFireRate);
}

// A bolt from each sceptre at the aircraft, as it is at each pair, for as long as the attack lasts; then straight on.
Routine Boss7::Attack3() {
    for (float time = 0; time < _type3TimeOfFire; time += _type3FireOfRate) {
        for (const SceneObject* muzzle : {&*_leftAttack, &*_rightAttack})
            Fire(_bulletAttack3, muzzle->Position(), TowardsAircraft(muzzle->Position()), _type3SpeedOfBullet);
        co_await Seconds(_type3FireOfRate);
    }
}

// As many volleys as each fan has bullets, 15 degrees apart about straight down, from both sceptres; then straight on.
Routine Boss7::Attack4() {
    const int lines = _type4NumOfLine;
    if (lines <= 0)
        co_return;
    for (int volley = 0; volley < lines; ++volley) {
        for (int fan = 0; fan < _type4NumOfBulletInALine; ++fan) {
            for (const SceneObject* muzzle : {&*_leftAttack, &*_rightAttack})
                for (const float angle : Fan(Down, lines, 15))
                    Fire(_bulletAttack4, muzzle->Position(), angle, _type4SpeedOfBullet);
            co_await Seconds(0.05f);
        }
        co_await Seconds(_type4FireOfRate);
    }
}
