// The weapons that burn with beams, in place of bullets or besides them.
#pragma once

#include "engine/effects/line_renderer.h"
#include "engine/physics/casts.h"
#include "player/weapons/player_attack.h"

/// A line from its object along that object's up axis, which ends at the first target in its way.
class Beam : public LineRenderer {
public:
    static constexpr float Reach = 15;

    explicit Beam(SpriteRef picture);

    /// When it last hurt something.
    float LastTick = 0;

    /// Sweeps a thin box along `direction`, and draws the beam as far as it got.
    CastHit Sweep(float width, Vec2 direction);
    float Length() const { return Points[1].y; }
};

/// Pattern volleys, and one great beam during the changed super mode.
class Player1Attack : public PlayerAttack {
public:
    struct Setup {
        SpriteRef Picture;
        TemplateRef HitParticle, EffectLaser;
        float TimeLaserEffect = 0.2f;
        float Dam = 0, LaserWidth = 0, FireRate = 0;

        void Fields(Archive& archive);
    };

    Player1Attack(WeaponSetup weapon, Setup own) : PlayerAttack(std::move(weapon)), own(std::move(own)) {}

    void StartNewSuper() override { _laser->Object().SetActive(RankRow(_playerRank).IsChangeSuper); }
    void EndNewSuper() override { _laser->Object().SetActive(false); }

private:
    void OnAttach() override;
    void Start() override;
    void NewSuper() override { AttackByLaser(); }
    void AttackByLaser() override;
    void LayGlows();

    const Setup own;
    Handle<Beam> _laser;
    /// When the beam last hurt, and when it last laid its glows.
    float _laserTime = 0, _timerEfx = 0;
};

/// One of three sets of beams, by rank and super mode.
class Player5Attack : public PlayerAttack {
public:
    struct BeamSet {
        SpriteRef Picture;
        /// Each is x, y and an angle to the left.
        std::vector<std::array<float, 3>> Emitters;

        void Fields(Archive& archive) { archive("Picture", Picture)("Emitters", Emitters); }
    };

    struct Setup {
        TemplateRef HitParticle;
        BeamSet OneLaser, TwoLaser, SuperLaser;

        void Fields(Archive& archive);
    };

    Player5Attack(WeaponSetup weapon, Setup own)
        : PlayerAttack(std::move(weapon), TypeShoot::Laser), own(std::move(own)) {}

    void StartAttack() override;
    /// At the ranks with the other style: the super set, or else the single beam.
    void StartNewSuper() override;
    /// Back to the normal set.
    void EndNewSuper() override;

private:
    void OnAttach() override;
    /// Shows the normal set of the rank: the pair at the ranks with the other style, else the single beam.
    void ChangeBulletStyle() override;
    void AttackByLaser() override { LaserSetting(); }

    SceneObject& AddSet(std::string name, const BeamSet& set);
    /// Takes the beams of a set as the ones that fire.
    void GetLaser(SceneObject& laserSet);
    void LaserSetting();

    const Setup own;
    /// The normal set in use, which stays named during super mode.
    Handle<SceneObject> _curLaser;
    Handle<SceneObject> _oneLaser, _twoLaser, _superLaser;
    int _laserNum = 0;
    /// Of the set that is shown.
    std::vector<Handle<Beam>> _lsLasers;
};
