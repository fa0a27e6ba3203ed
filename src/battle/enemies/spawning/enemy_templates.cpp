/*
 * Builds the objects behind the enemy, rock and gift box prefabs. A record reads and checks its
 * fields from an archive, and a build function turns that record into an object with collider,
 * behaviour and pictures. RegisterEnemyTemplates ties each builder to the folder or path under
 * which the loaders and the pool ask for it, so it has to run before they do.
 */
#include "battle/effects/sprite_behaviours.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_attack.h"
#include "battle/enemies/enemy_move.h"
#include "battle/enemies/gift_box.h"
#include "battle/enemies/rock.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "data/tables/enemies_data.h"
#include "engine/physics/collider.h"
#include "framework/utilities/game_define.h"

namespace {

struct EnemyRecord {
    /// Counted from 1. It names its skeleton and its row of the enemy table.
    int Number = 0;
    float Radius = 0.28f;
    int DieEffectIndex = 0;
    bool IsShakeAfterDead = false, FacesAircraft = false, Dives = true;
    std::optional<AttackSetup> Attack;
    SkeletonRef skeleton;

    // Number counts from 1 and the table from 0, so Number 1 is checked against row 0 and takes
    // the skeleton "Enemy1". The effect index counts from 0 and is used unchanged.
    void Fields(Archive& archive) {
        archive("Number", Number)("Radius", Radius)("DieEffectIndex", DieEffectIndex);
        archive("IsShakeAfterDead", IsShakeAfterDead)("FacesAircraft", FacesAircraft)("Dives", Dives)("Attack", Attack);

        const auto table = EnemiesData::Instance();
        if (!HasIndex(table->Datas, Number - 1))
            archive.Fail("Number", "the enemy table has no such row");
        // Fails both ways: an attack that the table denies, and a missing one that it promises.
        if (table->Datas[Number - 1].CanAttack != Attack.has_value())
            archive.Fail("Attack", "must be there exactly when the enemy table says CanAttack");
        if (!HasIndex(BattleEffects::Instance().EnemyDieEffects, DieEffectIndex))
            archive.Fail("DieEffectIndex", "there is no such effect");
        skeleton = Assets::Get<SkeletonData>(fmt::format("Skeletons/Enemies/Enemy{}", Number));
    }
};

void MakeSolid(SceneObject& object, std::string_view tag, int layer, float radius) {
    object.Tag = tag;
    object.Layer = layer;
    object.Add<CircleCollider>(radius);
}

void BuildEnemy(SceneObject& object, const EnemyRecord& record) {
    // Enemy6 is held as an Enemy too, so the lines below fill in both kinds alike.
    Enemy& enemy = record.FacesAircraft ? object.Add<Enemy6>() : object.Add<Enemy>();
    enemy.Index = record.Number - 1;
    enemy.DieEffectIndex = record.DieEffectIndex;
    enemy.IsShakeAfterDead = record.IsShakeAfterDead;
    object.Add<EnemyMove>(record.Dives);

    SceneObject& view = object.AddChild("ViewObj");
    // The collider and the tag sit on the view, a child of the object that carries Enemy and
    // EnemyMove. The skeleton is one level further down.
    MakeSolid(view, GameTag::EnemyTag, BattleLayer::Hostile, record.Radius);
    view.Add<EnemyTriggerDam>();
    SceneObject& body = view.AddChild("EnemyRender");
    Depths::Enemy.Place(body.Add<Skeleton>(record.skeleton, "Idle"));
    if (record.Attack)
        EnemyAttack::AddTo(object, body, *record.Attack);
}

struct RockRecord {
    SpriteRef Picture;
    float Radius = 0, BaseHp = 1, Spin = 0;
    TemplateRef DieEffect;

    void Fields(Archive& archive) {
        archive("Picture", Picture)("Radius", Radius)("BaseHp", BaseHp)("Spin", Spin)("DieEffect", DieEffect);
        if (!Picture || !DieEffect)
            archive.Fail("a rock needs a Picture and a DieEffect");
    }
};

void BuildRock(SceneObject& object, const RockRecord& record) {
    constexpr float TrailDrawnForRadius = 0.36f;
    MakeSolid(object, GameTag::Rock, BattleLayer::Hostile, record.Radius);
    object.Add<Rock>(record.BaseHp, record.DieEffect);

    SceneObject& trail = object.AddChild("Trail");
    // The trail picture fits a rock of radius 0.36, so it is scaled by the ratio: a radius of 0.18
    // gives 0.5, half the size.
    trail.SetLocalScale(record.Radius / TrailDrawnForRadius);
    Depths::Rock.Place(trail.Add<SpriteRenderer>("battle/rocks/trail"), -1).Additive = true;
    SceneObject& stone = object.AddChild("Stone");
    Depths::Rock.Place(stone.Add<SpriteRenderer>(record.Picture));
    // Only the stone turns. The trail is its sibling, so the spin does not swing it round.
    stone.Add<AutoRotate>(record.Spin);
}

void BuildGiftBox(SceneObject& object) {
    MakeSolid(object, GameTag::GiftBoxTag, BattleLayer::GiftBox, 0.3f);
    object.Add<GiftBox>(Assets::Get<Template>("Prefabs/Effects/GiftBurst"));
    Depths::Rock.Place(object.Add<SpriteRenderer>("battle/pickups/gift_box"));
}

} // namespace

void RegisterEnemyTemplates() {
    Template::RegisterFolder("Prefabs/Enemies", BuildEnemy);
    Template::RegisterFolder("Prefabs/Rocks", BuildRock);
    Template::Register("Prefabs/GiftBox", BuildGiftBox);
}
