/*
 * Three weapons that step into the base firing loop at different depths. The rocket weapon changes
 * the single shot and remembers each rocket. The staggered one answers a due attack with a routine
 * that goes on firing over later steps. The disc weapon replaces Fire altogether and runs two
 * timers side by side.
 */
#include "player/weapons/projectile_weapons.h"

#include "battle/layers.h"
#include "engine/core/random.h"
#include "engine/effects/trail_renderer.h"
#include "player/aircraft/player_controller.h"
#include "player/weapons/bullets/bullet_move.h"
#include "player/weapons/bullets/player_bullet.h"

// Rockets are pooled, so the same one can be fired again. The check keeps it from being listed
// twice.
void Player4Attack::AddNewRockets(PlayerRocket& rocket) {
    if (std::ranges::count(Rockets, Handle(&rocket)) == 0)
        Rockets.emplace_back(rocket);
}

// The base shot sets a damage with the factor in it, so the new value must come after. With Damage
// 100, a DamScale of 2 and a factor of 1.5, 300 is replaced by 200.
SceneObject& Player4Attack::Shoot(const BulletPositionInfor& entry, float scale) {
    SceneObject& rocket = PlayerAttack::Shoot(entry, scale);
    // The rockets' damage takes no factor.
    rocket.Get<PlayerBullet>().SetDamage(Damage * entry.DamScale);
    AddNewRockets(rocket.Get<PlayerRocket>());
    return rocket;
}

void Player6Attack::Setup::Fields(Archive& archive) {
    archive("Bullets", Bullets)("EvolvedBullets", EvolvedBullets)("Trail", Trail)("WingTip", WingTip);
    if (Bullets.empty() || EvolvedBullets.empty())
        archive.Fail("needs Bullets and EvolvedBullets to choose from");
}

void Player6Attack::OnAttach() {
    PlayerAttack::OnAttach();
    for (const float side : {-1.0f, 1.0f}) {
        // The side mirrors x alone: a WingTip of {0.6, 0.2} gives tips at x -0.6 and 0.6, both at
        // y 0.2.
        SceneObject& tip = Object().AddChild("Trail", own.WingTip * Vec2{side, 1});
        Depths::Aircraft.Place(tip.Add<TrailRenderer>(own.Trail, 0.14f, 0.3f), -1).Additive = true;
    }
}

// Works on a copy of the row, because entries are given pictures and erased as they are fired, and
// the table serves later volleys too.
Routine Player6Attack::FireInSteps() {
    const BulletLevelPositionInfor& row = Row(OwnRank());
    const auto& pictures = RankRow(OwnRank()).IsChangeBulletStyle ? own.EvolvedBullets : own.Bullets;
    FireRate = row.FireRate;
    std::vector<BulletPositionInfor> remaining = row.Infors;
    for (int step = 1; step <= _numberTimeFire; ++step) {
        // The last step fires all that is left, so no bullet is lost. Range leaves out its upper
        // bound, as the index below relies on, so a row of five goes out as 1, 1 and 3.
        int count = step == _numberTimeFire ? int(remaining.size()) : Random::Range(1, _maximumFire);
        for (; count > 0 && !remaining.empty(); --count) {
            const auto entry = remaining.begin() + Random::Range(0, int(remaining.size()));
            if (!entry->BulletIcon)
                entry->BulletIcon = Random::Pick(pictures);
            Shoot(*entry, 1);
            remaining.erase(entry);
        }
        co_await Seconds(_eachStep);
    }
}

// Called once for a volley, not for each of its steps. The ranks with the other style show three
// flashes.
void Player6Attack::AddFireEffect(float deltaPos) {
    ShowFlash({0, deltaPos});
    if (RankRow(OwnRank()).IsChangeBulletStyle)
        for (const float x : {-0.5f, 0.5f})
            ShowFlash({x, 0.04f});
}

void Player8Attack::Setup::Fields(Archive& archive) {
    archive("SpecialBullet", SpecialBullet)("DefaultColor", DefaultColor)("ChangedColor", ChangedColor);
}

Routine Player8Attack::TurnOffSuper() {
    co_await Seconds(1);
    PlayerController::Instance->IsSuper = false;
}

// The base Fire is not called, so neither AttackByButtlet nor NewSuper runs for this weapon. Both
// attacks may fall in one step, each with its own flash.
void Player8Attack::Fire() {
    constexpr float StreamScale = 0.7f, FlashPosition = -0.25f;
    if (!IsSuper() && Due(_attackTime, FireRate)) {
        FireVolley(Row(OwnRank()), StreamScale);
        AddFireEffect(FlashPosition);
    }
    if (Due(_specialAtkTime, _specialFireRate)) {
        SpecialAttack();
        AddFireEffect(FlashPosition);
    }
}

void Player8Attack::SpecialAttack() {
    // The discs have a table of their own but share BulletLevel, so it needs a row for every level
    // in use, the super row included.
    const BulletLevelPositionInfor& row = setup.Patterns->BulletLvlByRank2Type.at(OwnRank()).LvlPosInfors[BulletLevel];
    _specialFireRate = row.FireRate;
    for (const BulletPositionInfor& entry : row.Infors) {
        // With a SizeScale of 1.5 the disc starts at 0.3, and in super mode it grows to 0.75.
        SceneObject& disc = Shoot(own.SpecialBullet, entry, 0.2f);
        // Ranks count from 0, so the changed colour begins at the fourth.
        for (Drawable* picture : disc.FindAllInChildren<Drawable>())
            picture->Tint = OwnRank() > 2 ? own.ChangedColor : own.DefaultColor;
        SceneObject& glow = disc.Child(0);
        // Set both ways, since a pooled disc may return with its glow still shown.
        glow.SetActive(BulletLevel == SuperRow);
        if (BulletLevel == SuperRow)
            for (SceneObject* growing : {&disc, &glow})
                Tween::Scale(*growing, entry.SizeScale * 0.5f, 0.2f);
    }
}
