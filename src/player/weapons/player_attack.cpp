/*
 * Runs the firing loop that the ships share. Wake fixes the rank, and then each Update of an
 * attacking ship chooses the pattern row, shows or hides the super effect, and fires. Fire works
 * through virtual methods, so a variant can replace the volley or the single shot and keep the
 * timing. Each volley takes FireRate from its own row, which sets the wait before the next one.
 */
#include "player/weapons/player_attack.h"

#include "battle/bullet_pools.h"
#include "battle/effects/effect_pool.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/tutorial_state.h"
#include "player/aircraft/player_controller.h"
#include "player/weapons/bullets/bullet_move.h"
#include "player/weapons/bullets/player_bullet.h"

void WeaponSetup::Fields(Archive& archive) {
    archive("Ship", Ship)("Muzzle", Muzzle)("Patterns", Patterns)("Bullet", Bullet);
    if (!Ship || !Patterns)
        archive.Fail("a ship needs its Ship and its Patterns");
}

// The sibling index becomes the row in the tables, so the ships must stand under their parent in
// the order of those tables.
void PlayerAttack::OnAttach() {
    playerIndex = Object().SiblingIndex();
    _shipAni = Depths::Aircraft.Place(Object().AddChild("Ship").Add<Skeleton>(setup.Ship, "Idle_1"));
    BuildSuperEffect();
}

void PlayerAttack::BuildSuperEffect() {
    EfxMaxPow = Object().AddInactiveChild("EfxMaxPow");
    _loopSuperEfx = Depths::Aircraft.Place(EfxMaxPow->Add<ParticleSystem>("Particles/Aircraft/SuperLoop"), -2);
    _growSuperEfx = Depths::Aircraft.Place(EfxMaxPow->Add<ParticleSystem>("Particles/Aircraft/SuperRing"), -2);
}

// In the tutorial level the ship borrows the highest rank, but OwnRank still gives the real one.
// The rank must be set before SetSkin, which builds the skin's name from it.
void PlayerAttack::Wake() {
    Controller = Object().FindInParents<PlayerController>();
    _playerRank = TutorialState::InTutorialLvl ? AircraftRankCount - 1 : OwnRank();
    ChangeBulletStyle();
    SetSkin();
    AddTailEffect(0.4f);
}

void PlayerAttack::SetSkin() {
    const bool halloween = GamePlayState::Instance().ModePlay == ModePlay::Halloween;
    // Rank 2 wears "Skin_Lv2", while the Halloween mode puts every rank in "Skin_Lv0".
    _shipAni->SetSkin(fmt::format("Skin_Lv{}", halloween ? 0 : _playerRank));
}

void PlayerAttack::OnEnable() {
    EfxMaxPow->SetActive(false);
    InitData();
}

// Runs at each enable, so an upgrade made in between counts from the next one.
void PlayerAttack::InitData() {
    Damage = ShipsUpgradeData::Instance()->Ships.at(playerIndex).BulletDame;
    RatIncrease = 1;
}

void PlayerAttack::Update() {
    if (!IsAttacking)
        return;
    // The row must be chosen before Fire, since Row looks up BulletLevel.
    SuperAttack();
    EfxMaxPow->SetActive(IsSuper());
    Fire();
}

void PlayerAttack::SuperAttack() {
    // Levels count from 1 and rows from 0, so level 1 fires row 0. The choice is made anew at each
    // step, so the normal row returns by itself when super mode ends.
    BulletLevel = IsSuper() ? SuperRow : Controller->PlayerBulletLevel() - 1;
}

// A laser is called at each step and keeps its own intervals, while volleys wait here for
// FireRate. NewSuper comes on top of the normal attack, not in place of it.
void PlayerAttack::Fire() {
    if (Type == TypeShoot::Laser) {
        AttackByLaser();
    } else if (Due(_attackTime, FireRate)) {
        AttackByButtlet();
        AddFireEffect(0.5f);
    }
    if (IsSuper() && RankRow(_playerRank).IsChangeSuper)
        NewSuper();
}

float PlayerAttack::GetSuperTime() {
    constexpr float WithoutPatterns = 50;
    const float seconds = setup.Patterns ? RankRow(OwnRank()).SuperTime : WithoutPatterns;
    // An effect that is playing keeps its settings: a second pickup lengthens the time, not the rings.
    if (!_growSuperEfx->Playing() && !_loopSuperEfx->Playing()) {
        _loopSuperEfx->Duration = seconds;
        // With a super time of 8 seconds, the loop gets 8 and the rings 7.
        _growSuperEfx->SetStartLifetime(seconds - 1);
    }
    return seconds;
}

int PlayerAttack::OwnRank() const {
    // The record counts from 1, so its rank 4 is row 3 here.
    return GameData::Instance().CurrentAircraftData.Ships.at(playerIndex).Rank - 1;
}

bool PlayerAttack::IsSuper() const {
    return Controller && Controller->IsSuper;
}

void PlayerAttack::FireVolley(const BulletLevelPositionInfor& row, float scale) {
    FireRate = row.FireRate;
    for (const BulletPositionInfor& entry : row.Infors)
        Shoot(entry, scale);
}

SceneObject& PlayerAttack::Shoot(const BulletPositionInfor& entry, float scale) {
    return Shoot(BulletTemplate(), entry, scale);
}

// Bullets come from a pool and may have flown before, so damage, speed and scale are all set
// again. With Damage 100, a DamScale of 0.5 and a factor of 1.5, the shot deals 75.
SceneObject& PlayerAttack::Shoot(const TemplateRef& bullet, const BulletPositionInfor& entry, float scale) {
    const Vec2 position = Position() + setup.Muzzle + entry.Offset;
    SceneObject& shot = BulletPool::Instance()->Pool.Spawn(bullet, position, entry.Angle).Object();
    shot.Get<PlayerBullet>().InitBullet(Damage * entry.DamScale * RatIncrease, playerIndex, entry.BulletIcon);
    shot.Get<BulletMove>().Launch(entry.SpeedBullet);
    shot.SetLocalScale(entry.SizeScale * scale);
    return shot;
}

// `posY` is a distance downwards from the ship's centre.
void PlayerAttack::AddTailEffect(float posY) {
    _tailEffectObj = BattleEffects::Instance().PlayerTailEffects.at(playerIndex)->Instantiate(&Object());
    _tailEffectObj->SetLocalPosition({0, -posY});
}

void PlayerAttack::ShowFlash(Vec2 offset) {
    const TemplateRef& flash = BattleEffects::Instance().PlayerFireEffects.at(playerIndex);
    _fireEffectObj = EffectPool::Instance()->Pool.Spawn(flash).ParentTransform(Object()).LocalPosition(offset).Object();
}
