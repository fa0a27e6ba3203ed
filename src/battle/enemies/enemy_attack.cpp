/*
 * Builds an enemy's attack from its setup and runs it as a coroutine. `AddTo` picks the class for
 * the kind, adds it to the enemy and then hands it the muzzles one by one. `Attack` flashes the
 * muzzles and starts `Run`, which waits for the kind's `Pattern` and then lets the enemy attack
 * again. Bullet kinds work from the `AttackEffect` list; laser kinds override `AddMuzzle` and fill
 * a `lasers` list instead, which leaves `AttackEffect` empty.
 */
#include "battle/enemies/enemy_attack.h"

#include "battle/bullets/patterns.h"
#include "battle/layers.h"
#include "engine/core/random.h"

void AttackSetup::Fields(Archive& archive) {
    archive("Kind", Kind)("Bullet", BaseBulletTemplate)("Muzzles", Muzzles)("Volleys", Volleys)("Bullets", Bullets);
    archive("FireRate", FireRate)("DiffAngle", DiffAngle)("AnglePerBullet", AnglePerBullet);
    archive("StartSpeed", StartSpeed)("SpeedGrow", SpeedGrow)("Laser", Laser)("LaserAngles", LaserAngles);

    const bool laser =
        Kind == AttackKind::Enemy7Attack || Kind == AttackKind::Enemy12Attack || Kind == AttackKind::Enemy13Attack;
    // The `==` rejects both a laser that has a bullet and another kind that has none.
    if (Kind == AttackKind::None || Muzzles.empty() || laser == bool(BaseBulletTemplate))
        archive.Fail("an attack needs a Kind and Muzzles, and a Bullet unless it is a laser");
    // Both are divisors later: `Bullets` of a fan's width, `AnglePerBullet` of the full circle.
    if (Bullets < 1 || AnglePerBullet <= 0)
        archive.Fail("Bullets and AnglePerBullet must be above 0");
    // Missing angles become 0 and surplus ones are dropped, so `LaserAngles[index]` exists for
    // every muzzle.
    LaserAngles.resize(Muzzles.size());
}

void EnemyAttack::Attack() {
    if (IsAttacking)
        return;
    // Set before the routine starts: a pattern without a wait may end at once, and setting the
    // flag after that would leave it stuck.
    IsAttacking = Exclusive();
    ActiveAllEfx();
    StartRoutine(Run());
}

Routine EnemyAttack::Run() {
    co_await Pattern();
    IsAttacking = false;
}

void EnemyAttack::ActiveAllEfx() {
    for (const Handle<ParticleSystem>& flash : AttackEffect)
        flash->Play();
}

void EnemyAttack::OnDisable() {
    // `Run` is stopped short of its last line, so the flag is cleared here, or the next life could
    // not attack.
    IsAttacking = false;
    StopAllRoutines();
}

void EnemyAttack::AddMuzzle(SceneObject& muzzle, int /*index*/) {
    auto& flash = Depths::Enemy.Place(muzzle.Add<ParticleSystem>(MuzzleEffect()), 1);
    flash.PlayOnEnable = false;
    AttackEffect.emplace_back(flash);
}

void EnemyAttack::FireFromEach(const std::vector<float>& angles) const {
    for (const Handle<ParticleSystem>& muzzle : AttackEffect)
        for (const float angle : angles)
            Fire(setup.BaseBulletTemplate, muzzle->Position(), angle);
}

namespace {

/// The muzzles glow for this long before most attacks.
constexpr Wait WindUp = Seconds(0.8f);

struct OverlappingAttack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    // `IsAttacking` stays false, so a second `Attack` starts another `Run` beside the first.
    bool Exclusive() const override { return false; }
};

/// One bullet straight down, from each muzzle in turn.
struct Enemy2Attack : OverlappingAttack {
    using OverlappingAttack::OverlappingAttack;
    Routine Pattern() override {
        for (const Handle<ParticleSystem>& muzzle : AttackEffect) {
            co_await WindUp;
            // The position is read after the wait, so the bullet leaves from where the enemy is by
            // then. With three muzzles the shots come at about 0.8, 1.6 and 2.4 seconds.
            Fire(setup.BaseBulletTemplate, muzzle->Position(), Down);
        }
    }
};

/// Three ways at once.
struct Enemy3Attack : OverlappingAttack {
    using OverlappingAttack::OverlappingAttack;
    Routine Pattern() override {
        co_await WindUp;
        FireFromEach({Down, Down - 15, Down + 15});
    }
};

/// Three quick volleys of three. They go straight down from an enemy in formation, and swing as it turns.
struct Enemy4Attack : OverlappingAttack {
    using OverlappingAttack::OverlappingAttack;
    Routine Pattern() override {
        constexpr float Spread = 0.4f * DegreesPerRadian;
        co_await WindUp;
        for (int volley = 0; volley < 3; ++volley) {
            // Read anew for each volley: a rotation of -90, as in formation, gives 270, which is
            // straight down, and -80 gives 260. The side shots lie about 22.9 degrees off.
            const float middle = 180 - Object().Rotation();
            FireFromEach({middle, middle + Spread, middle - Spread});
            co_await Seconds(0.1f);
        }
    }
};

/// Each shot is aimed anew.
struct Enemy6Attack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    Routine Pattern() override {
        const Wait pause = Seconds(setup.FireRate.value_or(0.8f));
        co_await pause;
        for (int volley = 0; volley < setup.Volleys; ++volley) {
            for (const Handle<ParticleSystem>& muzzle : AttackEffect)
                Fire(setup.BaseBulletTemplate, muzzle->Position(), Aimed(muzzle->Position()));
            co_await pause;
        }
    }
};

/// Three pairs straight down.
struct Enemy10Attack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    Routine Pattern() override {
        co_await WindUp;
        for (int volley = 0; volley < 3; ++volley) {
            for (const float offsetX : {-0.3f, 0.3f})
                Fire(setup.BaseBulletTemplate, FirstMuzzle() + Vec2{offsetX, 0}, Down);
            co_await Seconds(setup.FireRate.value_or(0.2f));
        }
    }
};

/// One fan, which is lopsided when its count is even.
struct Enemy17Attack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    Routine Pattern() override {
        // 60 degrees to each side and 5 bullets make steps of 24; with 4 bullets the step is 30
        // and the fan is built on `Down - 30`.
        const float step = 2 * setup.DiffAngle / float(setup.Bullets);
        co_await WindUp;
        FireFromEach(Fan(setup.Bullets % 2 == 1 ? Down : Down - step, setup.Bullets, step));
        // Nothing fires now, but `IsAttacking` holds off the next attack for two more seconds.
        co_await Seconds(2);
    }
};

/// A stream straight down.
struct Enemy38Attack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    Routine Pattern() override {
        co_await WindUp;
        for (int volley = 0; volley < setup.Volleys; ++volley) {
            FireFromEach({Down});
            co_await Seconds(setup.FireRate.value_or(0.2f));
        }
    }
};

/// A ring.
struct Enemy40Attack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    Routine Pattern() override {
        co_await WindUp;
        // The count is cut to a whole number: 15 degrees give 24 bullets, 50 give 7.
        for (const float angle : Ring(int(360 / setup.AnglePerBullet)))
            Fire(setup.BaseBulletTemplate, FirstMuzzle(), angle);
    }
};

/// Fans in quick succession.
struct Enemy46Attack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    Routine Pattern() override {
        co_await WindUp;
        for (int volley = 0; volley < setup.Volleys; ++volley) {
            FireFromEach(Fan(Down, setup.Bullets, 2 * setup.DiffAngle / float(setup.Bullets)));
            co_await Seconds(0.1f);
        }
        co_await Seconds(2);
    }
};

/// A spray without warning, each bullet faster than the last.
struct Enemy55Attack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    const char* MuzzleEffect() const override { return "Particles/EnemyMuzzleFlash"; }
    Routine Pattern() override {
        // With the default setup the five bullets get speeds of 2, 2.3, 2.6, 2.9 and 3.2, and the
        // next muzzle starts again at 2.
        for (const Handle<ParticleSystem>& muzzle : AttackEffect)
            for (int i = 0; i < setup.Bullets; ++i)
                Fire(setup.BaseBulletTemplate, muzzle->Position(), float(Random::Range(-120, -60))).MoveSpeed =
                    setup.StartSpeed + setup.SpeedGrow * float(i);
        // With no wait in the body, this is what makes the function a coroutine.
        co_return;
    }
};

/// A warned laser from each lens.
struct Enemy13Attack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    void AddMuzzle(SceneObject& lens, int index) override {
        lens.SetLocalRotation(90 + setup.LaserAngles[index]);
        lasers.emplace_back(lens.Add<LaserScript>(setup.Laser));
    }
    Routine Pattern() override {
        // Started side by side and not awaited, so the lasers run together. The attack lasts five
        // seconds whatever their own timing.
        for (const Handle<LaserScript>& laser : lasers)
            StartRoutine(laser->ShowLaser());
        co_await Seconds(5);
    }

    std::vector<Handle<LaserScript>> lasers;
};

/// The same with a single lens.
using Enemy7Attack = Enemy13Attack;

/// Beams that grow outwards.
struct Enemy12Attack : EnemyAttack {
    using EnemyAttack::EnemyAttack;
    void AddMuzzle(SceneObject& lens, int index) override {
        lens.SetLocalRotation(setup.LaserAngles[index]);
        lasers.emplace_back(lens.Add<EnemyLaser>());
    }
    // Disabling stops the pattern before it can hide its beams, so a reused enemy hides them here.
    void OnEnable() override { HideLasers(); }
    Routine Pattern() override {
        for (const Handle<EnemyLaser>& laser : lasers)
            laser->ShowLaser();
        co_await Seconds(3);
        HideLasers();
        co_await Seconds(2);
    }
    void HideLasers() const {
        for (const Handle<EnemyLaser>& laser : lasers)
            laser->Object().SetActive(false);
    }

    std::vector<Handle<EnemyLaser>> lasers;
};

template <class T>
EnemyAttack& Add(SceneObject& enemy, const AttackSetup& setup) {
    return enemy.Add<T>(setup);
}

} // namespace

EnemyAttack& EnemyAttack::AddTo(SceneObject& enemy, SceneObject& body, const AttackSetup& setup) {
    // In the order of `AttackKind`.
    constexpr std::array Makers{Add<Enemy2Attack>,  Add<Enemy3Attack>,  Add<Enemy4Attack>,  Add<Enemy6Attack>,
                                Add<Enemy7Attack>,  Add<Enemy10Attack>, Add<Enemy12Attack>, Add<Enemy13Attack>,
                                Add<Enemy17Attack>, Add<Enemy38Attack>, Add<Enemy40Attack>, Add<Enemy46Attack>,
                                Add<Enemy55Attack>};
    // `None` is 0 and has no maker, so `Enemy6Attack`, which is 4, finds index 3. `None` itself
    // makes `at` throw.
    EnemyAttack& attack = Makers.at(int(setup.Kind) - 1)(enemy, setup);
    // Muzzles come after construction, because a virtual call in the base constructor would not
    // reach the kind's own `AddMuzzle`.
    for (int i = 0; i < std::ssize(setup.Muzzles); ++i)
        attack.AddMuzzle(body.AddChild("Muzzle", setup.Muzzles[i]), i);
    return attack;
}
