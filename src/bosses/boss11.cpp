/*
 * Hangs breakable pieces on the boss's view, and sprays bullets from a single point in an endless
 * loop. Build creates the pieces from the authored data; each then finds the boss's life, takes
 * its share of HP and passes every hit on. A piece whose share is spent leaves the boss's
 * hierarchy and falls under physics until Update switches it off, and Init puts its state back.
 */
#include "bosses/boss11.h"

#include "battle/bullet_pools.h"
#include "battle/bullets/enemy_bullet.h"
#include "battle/effects/effect_pool.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utilities/game_define.h"

// Climbs exactly two levels, from the piece to the view to the boss, so it finds the boss only
// while the piece hangs directly on the view.
void Boss11TriggerDamage::TakeOwner() {
    SceneObject* view = Object().Parent();
    SceneObject* boss = view ? view->Parent() : nullptr;
    if (boss)
        if (auto* owner = boss->Find<::EnemyBase>())
            EnemyBase = *owner;
}

// Needs the owner to be set. The share is taken from Hp, not from what the boss has left: 10
// percent of 2000 gives 200.
void Boss11TriggerDamage::FillHp() {
    _fullHp = _currentHp = EnemyBase->Hp * _percentHp / 100;
}

void Boss11TriggerDamage::Start() {
    TakeOwner();
    FillHp();
}

void Boss11TriggerDamage::Init() {
    // Looked up only when unset, because a broken piece sits under the enemy pool, where the climb
    // would not reach the boss.
    if (!EnemyBase)
        TakeOwner();
    if (!_rigid) {
        _rigid = Object().Get<Body>();
        _renderer = Object().Get<SpriteRenderer>();
    }
    // Undoes what breaking off changed: the body stops falling and the piece is back on the layer
    // where it can be hit.
    _rigid->SetKinematic(true);
    Object().Layer = _baseLayer;
    IsPart = true;
    FillHp();
    ShowAttached(true);
}

void Boss11TriggerDamage::ShowAttached(bool attached) {
    if (looks.skeleton)
        looks.skeleton->SetPartTint(looks.part, Color{}.WithAlpha(attached ? 1 : 0));
    _renderer->SetEnabled(!attached);
}

void Boss11TriggerDamage::TakeDamage(float damage) {
    // The boss takes the full damage, even the part that exceeds what is left of the piece's
    // share.
    EnemyTriggerDam::TakeDamage(damage);
    _currentHp -= damage;
    if (_currentHp > 0)
        return;
    // IsPart is still true only on the hit that breaks the piece, so later hits do not repeat the
    // effect. It must be tested before it is cleared below.
    if (IsPart && looks.breakEffect)
        EffectPool::Instance()->Pool.Spawn(looks.breakEffect, Object().Position());
    IsPart = false;
    ShowAttached(false);
    Object().SetParent(&EnemyPool::Instance()->Object());
    Object().Layer = _bulletLayer;
    _rigid->SetKinematic(false);
}

void Boss11TriggerDamage::Update() {
    if (Object().Position().y < -GameConfig::Instance().BulletMoveRangY)
        Object().SetActive(false);
}

void Boss11::Piece::Fields(Archive& archive) {
    archive("Part", Part)("Sprite", Sprite)("Radius", Radius)("PercentHp", PercentHp);
    // Radius starts at 0, so a record that leaves it out is refused on reading as well.
    if (archive.Reading() && Radius <= 0)
        archive.Fail("Radius", "a piece needs a collider");
}

void Boss11::Build(SceneObject& object, const BossFile<Setup>& authored) {
    auto& life = object.Get<BossBase>();
    auto& skeleton = life.RenderTran->Get<Skeleton>();
    for (const Piece& shape : authored.Setup.Pieces) {
        // Where the skeleton wears it.
        const Vec2 at = skeleton.PartPosition(shape.Part) - life.ViewObj->Position();
        SceneObject& piece = life.ViewObj->AddChild("Piece");
        piece.Tag = GameTag::EnemyTag;
        piece.Layer = BattleLayer::Hostile;
        piece.SetLocalPosition(at);
        Depths::Boss.Place(piece.Add<SpriteRenderer>(shape.Sprite));
        piece.Add<CircleCollider>(shape.Radius);
        piece.Add<Body>().SetKinematic(true);
        Boss11TriggerDamage::Looks looks{skeleton, shape.Part, authored.Setup.BreakEffect};
        life.Part.emplace_back(
            piece.Add<Boss11TriggerDamage>(BattleLayer::Hostile, BattleLayer::None, shape.PercentHp, std::move(looks)));
        // Kept in step with Part: the same index gives a piece and its place on the view.
        life.PositionPart.push_back(at);
    }
}

void Boss11::Take(const Boss11Attacks& attacks, float fireRate) {
    _type1FireOfRate = attacks.Type1.FireOfRate;
    _type1NumOfBullet = attacks.Type1.NumOfBullet;
    _type1SpeedOfBullet = attacks.Type1.SpeedOfBullet;
    _boss11DataFireRate = fireRate;
}

void Boss11::Start() {
    _bulletTemplate = Bullet("Bullet");
    _positionFire = Point("PositionFire");
}

Routine Boss11::AttackLoop() {
    for (;;)
        co_await Attack();
}

// Half-size bullets, one at a time, each at a whole degree across the 120 degrees around straight down.
Routine Boss11::Attack() {
    for (int shot = 0; shot < _type1NumOfBullet; ++shot) {
        auto& bullet = EnemyBulletPool::Instance()->Pool.Spawn(_bulletTemplate, _positionFire->Position());
        bullet.Object().SetLocalScale({0.5f, 0.5f});
        auto& mover = bullet.Get<EnemyBulletMove>();
        // Whole degrees from -150 to -31, since the upper bound is left out; -90 is straight down.
        mover.SetDirect(float(Random::Range(-150, -30)));
        mover.SetSpeed(_type1SpeedOfBullet);
        co_await Seconds(_type1FireOfRate);
    }
    co_await Seconds(_boss11DataFireRate - _decsRateShoot);
}
