/*
 * Beams are cast anew at each step, drawn as far as the first target, and allowed to hurt it once
 * per interval. One weapon has a single beam that is switched on for super mode and burns besides
 * its volleys. The other builds three sets of beams in OnAttach and fires with whichever set was
 * last given to GetLaser, so code that shows a set must also hand it over there.
 */
#include "player/weapons/laser_weapons.h"

#include "battle/bullet_pools.h"
#include "battle/effects/effect_pool.h"
#include "battle/enemies/life/damage.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "engine/core/time.h"

namespace {

/// None while the game is held, when they would pile up without fading.
void ShowSparks(const TemplateRef& sparks, Vec2 position) {
    if (Time::Delta() > 0)
        EffectPool::Instance()->Pool.Spawn(sparks, position);
}

} // namespace

Beam::Beam(SpriteRef picture) : LineRenderer(std::move(picture), 0) {
    Additive = true;
    Depths::PlayerShot.Place(*this);
}

// The cast box is narrower than the picture: a beam drawn 1 wide is cast at 0.7, so a target that
// only touches its rim is not hit.
CastHit Beam::Sweep(float width, Vec2 direction) {
    CastHit hit = BoxCast(Position(), {width * 0.7f, 0.1f}, 0, direction, Reach, BattleLayer::Targets);
    Width = width;
    // The end point lies on the object's own up axis. The picture therefore matches the cast only
    // when `direction` is that axis.
    Points[1] = {0, hit ? hit.distance : Reach};
    return hit;
}

void Player1Attack::Setup::Fields(Archive& archive) {
    archive("Picture", Picture)("HitParticle", HitParticle)("EffectLaser", EffectLaser);
    archive("TimeLaserEffect", TimeLaserEffect)("Dam", Dam)("LaserWidth", LaserWidth)("FireRate", FireRate);
}

void Player1Attack::OnAttach() {
    PlayerAttack::OnAttach();
    _laser = Object().AddInactiveChild("Laser").Add<Beam>(own.Picture);
    _laser->Object().SetLocalPosition(setup.Muzzle);
}

void Player1Attack::Start() {
    BulletPool::Instance()->Pool.EnsureCapacity(BulletTemplate(), nullptr, 100);
    const TemplateRef& hitEffect = BattleEffects::Instance().PlayerBulletHitEffects.at(PlayerIndex());
    EffectPool::Instance()->Pool.EnsureCapacity(hitEffect, nullptr, 40);
}

// Runs at each step of super mode through NewSuper, so the beam follows the ship and its sparks
// show while only the damage waits for the interval.
void Player1Attack::AttackByLaser() {
    const CastHit hit = _laser->Sweep(own.LaserWidth, {0, 1});
    // The beam and the volleys share one interval, and each goes by whichever was set last.
    if (Due(_laserTime, FireRate)) {
        FireRate = own.FireRate;
        if (hit)
            HurtWithBeam(hit.collider->Object(), own.Dam);
    }
    if (hit)
        ShowSparks(own.HitParticle, {_laser->Position().x, hit.point.y});
    if (Due(_timerEfx, own.TimeLaserEffect) && own.EffectLaser)
        LayGlows();
}

// A beam 3 long gets three glows, at 1.1, 2.2 and 3.3 above the ship's position.
void Player1Attack::LayGlows() {
    constexpr float Spacing = 1.1f;
    for (float below = 0; below < _laser->Length(); below += Spacing)
        EffectPool::Instance()->Pool.Spawn(own.EffectLaser, Position() + Vec2{0, below + Spacing});
}

void Player5Attack::Setup::Fields(Archive& archive) {
    archive("HitParticle", HitParticle)("OneLaser", OneLaser)("TwoLaser", TwoLaser)("SuperLaser", SuperLaser);
}

void Player5Attack::OnAttach() {
    PlayerAttack::OnAttach();
    _oneLaser = AddSet("OneLaser", own.OneLaser);
    _twoLaser = AddSet("TwoLaser", own.TwoLaser);
    _superLaser = AddSet("SuperLaser", own.SuperLaser);
}

// The set starts hidden. Its children must all be beams, because GetLaser asks each child for one.
SceneObject& Player5Attack::AddSet(std::string name, const BeamSet& set) {
    SceneObject& parent = Object().AddInactiveChild(std::move(name));
    for (const auto [x, y, angle] : set.Emitters)
        parent.AddChild("Beam", {x, y}).Add<Beam>(set.Picture).Object().SetLocalRotation(angle);
    return parent;
}

void Player5Attack::StartAttack() {
    PlayerAttack::StartAttack();
    ChangeBulletStyle();
}

// Runs at Wake and again at each StartAttack. It reads the rank afresh, so a rank gained in
// between takes effect.
void Player5Attack::ChangeBulletStyle() {
    const bool twoBeams = RankRow(OwnRank()).IsChangeBulletStyle;
    _curLaser = twoBeams ? _twoLaser : _oneLaser;
    _curLaser->SetActive(true);
    (twoBeams ? _oneLaser : _twoLaser)->SetActive(false);
    GetLaser(*_curLaser);
}

// `_curLaser` is hidden but not replaced, because EndNewSuper finds its way back through it. At
// the other ranks the single beam burns on, and only the row in use changes.
void Player5Attack::StartNewSuper() {
    const BulletLevelByRank& rank = RankRow(OwnRank());
    if (!rank.IsChangeBulletStyle)
        return;
    _curLaser->SetActive(false);
    SceneObject& shown = rank.IsChangeSuper ? *_superLaser : *_oneLaser;
    shown.SetActive(true);
    GetLaser(shown);
}

void Player5Attack::EndNewSuper() {
    _curLaser->SetActive(true);
    _superLaser->SetActive(false);
    // The single beam stays shown only where it is itself the normal set.
    _oneLaser->SetActive(!RankRow(OwnRank()).IsChangeBulletStyle);
    GetLaser(*_curLaser);
}

void Player5Attack::GetLaser(SceneObject& laserSet) {
    _lsLasers.clear();
    _laserNum = laserSet.ChildCount();
    for (int index = 0; index < _laserNum; ++index) {
        Beam& beam = laserSet.Child(index).Get<Beam>();
        // A beam may come back after a pause, so its old width and last hit are forgotten. The
        // next Sweep gives it a width again.
        beam.Width = beam.LastTick = 0;
        _lsLasers.emplace_back(beam);
    }
}

// Only the first entry of the row counts, so a row must not be empty: its SizeScale is the width
// and its DamScale the damage of each beam. Every beam keeps its own interval, so two beams on one
// target both hurt it.
void Player5Attack::LaserSetting() {
    const BulletLevelPositionInfor& row = Row(OwnRank());
    const BulletPositionInfor& entry = row.Infors.at(0);
    FireRate = row.FireRate;
    if (_laserNum <= 0)
        return;
    for (const Handle<Beam>& beam : _lsLasers) {
        // Sets of up to three are cast straight up, larger ones along each beam's own angle.
        const CastHit hit = beam->Sweep(entry.SizeScale, _laserNum < 4 ? Vec2{0, 1} : beam->Object().Up());
        if (!hit)
            continue;
        if (Due(beam->LastTick, FireRate))
            HurtWithBeam(hit.collider->Object(), Damage * entry.DamScale);
        ShowSparks(own.HitParticle, hit.point);
    }
}
