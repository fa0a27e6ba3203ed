// How each kind of enemy fires. The wave decides when.
#pragma once

#include "battle/bullets/lasers.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/template.h"

enum class AttackKind {
    None,
    Enemy2Attack,
    Enemy3Attack,
    Enemy4Attack,
    Enemy6Attack,
    Enemy7Attack,
    Enemy10Attack,
    Enemy12Attack,
    Enemy13Attack,
    Enemy17Attack,
    Enemy38Attack,
    Enemy40Attack,
    Enemy46Attack,
    Enemy55Attack,
};

/// What an enemy's template says of its attack. Each kind reads the part that it needs.
struct AttackSetup {
    AttackKind Kind = AttackKind::None;
    TemplateRef BaseBulletTemplate;
    /// In the enemy's own frame, whose x points ahead. Lasers have their lenses here.
    std::vector<Vec2> Muzzles;
    int Volleys = 1;
    /// In each volley, from each muzzle.
    int Bullets = 5;
    /// Between volleys; when not given, the kind's own.
    std::optional<float> FireRate;
    /// Half of a fan's width.
    float DiffAngle = 60;
    float AnglePerBullet = 15;
    float StartSpeed = 2, SpeedGrow = 0.3f;
    LaserScript::Timing Laser;
    /// Of each laser, from straight ahead.
    std::vector<float> LaserAngles;

    void Fields(Archive& archive);
};

class EnemyAttack : public Component {
public:
    /// Adds the attack of the setup's kind to `enemy`, with its muzzles under `body`.
    static EnemyAttack& AddTo(SceneObject& enemy, SceneObject& body, const AttackSetup& setup);

    explicit EnemyAttack(AttackSetup setup) : setup(std::move(setup)) {}

    /// While this is set, `Attack` does nothing. The simplest attacks never set it, and may overlap.
    bool IsAttacking = false;

    void Attack();
    void ActiveAllEfx();

protected:
    virtual Routine Pattern() = 0;
    virtual bool Exclusive() const { return true; }
    virtual const char* MuzzleEffect() const { return "Particles/EnemyWindUp"; }
    virtual void AddMuzzle(SceneObject& muzzle, int index);

    void FireFromEach(const std::vector<float>& angles) const;
    Vec2 FirstMuzzle() const { return AttackEffect.at(0)->Position(); }

    const AttackSetup setup;
    /// The muzzles, each of which flashes as the attack winds up.
    std::vector<Handle<ParticleSystem>> AttackEffect;

private:
    void OnDisable() override;
    Routine Run();
};
