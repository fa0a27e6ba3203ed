// The rock colossus: one attack, a spray of small bullets across the ground below it, for as long as it lives; and a
// body hung with armour that breaks away, piece by piece, as its share of the boss's HP is shot off it.
#pragma once

#include "bosses/frame/boss_file.h"
#include "bosses/frame/tuned_boss.h"

class Body;
class SpriteRenderer;

/// A piece of armour that carries a share of the boss's HP. Every hit on it hurts the boss as well; once its share is
/// spent it breaks off and falls, on a layer that nothing meets, until it is below the field. While it is attached the
/// boss's skeleton wears it, as one of its parts; once broken, the piece shows itself.
class Boss11TriggerDamage : public EnemyTriggerDam {
public:
    struct Looks {
        Handle<Skeleton> skeleton;
        std::string part;
        TemplateRef breakEffect;
    };

    Boss11TriggerDamage(int baseLayer, int bulletLayer, float percentHp, Looks looks)
        : _baseLayer(baseLayer), _bulletLayer(bulletLayer), _percentHp(percentHp), looks(std::move(looks)) {}

    void TakeDamage(float damage) override;
    /// Attached again, with its full share.
    void Init() override;

    bool Broken() const { return !IsPart; }
    float CurrentHp() const { return _currentHp; }

private:
    // The owner is the boss, not the first life above the piece.
    void Wake() override {}
    void Start() override;
    void Update() override;

    void TakeOwner();
    void FillHp();
    /// On the boss, or falling on its own.
    void ShowAttached(bool attached);

    Handle<Body> _rigid;
    Handle<SpriteRenderer> _renderer;
    int _baseLayer;
    int _bulletLayer;
    float _percentHp;
    float _fullHp = 0, _currentHp = 0;
    Looks looks;
};

class Boss11 : public TunedBoss<Boss11Attacks> {
public:
    /// A piece of its armour: the part of the skeleton that wears it, and the sprite in which it falls.
    struct Piece {
        std::string Part;
        std::string Sprite;
        float Radius = 0;
        /// Its share of the boss's HP.
        float PercentHp = 0;

        void Fields(Archive& archive);
    };
    struct Setup {
        std::vector<Piece> Pieces;
        TemplateRef BreakEffect;

        void Fields(Archive& archive) { archive("Pieces", Pieces)("BreakEffect", BreakEffect); }
    };

    /// Hangs the pieces on the view.
    static void Build(SceneObject& object, const BossFile<Setup>& authored);

    Routine AttackLoop() override;

    int AttackCount() const override { return 1; }
    Routine RunAttack(int /*number*/) override { return Attack(); }

private:
    void Start() override;

    void Take(const Boss11Attacks& attacks, float fireRate) override;
    Routine Attack();

    TemplateRef _bulletTemplate;
    Handle<SceneObject> _positionFire;
    float _type1FireOfRate = 0, _type1SpeedOfBullet = 0, _boss11DataFireRate = 0;
    int _type1NumOfBullet = 0;
};
