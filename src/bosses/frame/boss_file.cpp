/*
 * Reads a boss's authored file, refuses a bad one, and builds scene objects from the result. The
 * Fields methods do the reading and checking, and the base file also fetches its skeleton there,
 * which both builders rely on. BuildBossBody lays out life, view, skeleton and colliders, on top
 * of which RegisterBoss adds the boss's class; BuildBossFigure makes the idling skeleton alone.
 */
#include "bosses/frame/boss_file.h"

#include "battle/enemies/spawning/loaders.h"
#include "battle/layers.h"
#include "bosses/frame/boss.h"
#include "data/tables/enemies_data.h"
#include "engine/animation/part_follower.h"
#include "engine/physics/collider.h"
#include "framework/utilities/game_define.h"

void BossShape::Fields(Archive& archive) {
    archive("At", At)("Radius", Radius)("Size", Size);
    // Fails when both sides agree: a Radius of 1 with a Size of 2 by 3 is both, and no Radius with
    // a Size of 2 by 0 is neither.
    if ((Radius > 0) == (Size.x > 0 && Size.y > 0))
        archive.Fail("a shape has a Radius or a Size, and not both");
}

void BossLaser::Fields(Archive& archive) {
    archive("Part", Part)("Angle", Angle)("Laser", Laser);
}

void BossFileBase::Fields(Archive& archive) {
    archive("Number", Number)("DieEffectIndex", DieEffectIndex)("AppearAnim", AppearAnim)("IdleAnim", IdleAnim);
    archive("Attack1Anim", Attack1Anim)("Attack2Anim", Attack2Anim)("Attack3Anim", Attack3Anim);
    archive("Attack4Anim", Attack4Anim)("Hit", Hit)("Body", Body)("Points", Points)("Bullets", Bullets)("Lasers",
                                                                                                        Lasers);
    if (!archive.Reading())
        return;
    // Boss rows come straight after the wave enemies: if those numbered 20, boss 3 would use row
    // 22. BuildBossBody computes the same index, so change both together.
    if (!HasIndex(EnemiesData::Instance()->Datas, EnemiesData::WaveEnemyCount + Number - 1))
        archive.Fail("Number", "the enemy table has no row for this boss");
    if (Hit.empty())
        archive.Fail("Hit", "a boss needs a collider that takes its damage");
    // The number is not padded here: boss 9 has the skeleton Boss9 but the file Boss09.
    skeleton = Assets::Get<SkeletonData>(fmt::format("Skeletons/Bosses/Boss{}", Number));
    // Caught on loading, because Boss::Bullet checks only that the name exists.
    for (const auto& [name, bullet] : Bullets)
        if (!bullet)
            archive.Fail("Bullets", name + " is no template");
}

std::string BossFilePath(int number) {
    return fmt::format("Bosses/Boss{:02}", number);
}

std::string BossTemplatePath(int number) {
    return fmt::format("Prefabs/Bosses/Boss{:02}", number);
}

std::string BossFigurePath(int number) {
    return fmt::format("{}Animation{:02}", Brantle::BossAnimationLoader::ResourcePath, number);
}

namespace {

void AddShapes(SceneObject& object, const std::vector<BossShape>& shapes) {
    for (const BossShape& shape : shapes) {
        // Fields lets no shape have both forms, so the radius alone decides.
        if (shape.Radius > 0)
            object.Add<CircleCollider>(shape.Radius, shape.At);
        else
            object.Add<BoxCollider>(shape.Size, shape.At);
    }
}

/// A child of the skeleton's object, riding on `part`.
SceneObject& AddRider(Skeleton& skeleton, std::string name, const std::string& part) {
    SceneObject& rider = skeleton.Object().AddChild(std::move(name));
    rider.SetPosition(skeleton.PartPosition(part));
    // Follows the part's position but not its turn, so a rotation set on the rider, such as a
    // laser's angle, is left alone.
    rider.Add<PartFollower>(part, PartFollower::Follow::Position);
    return rider;
}

} // namespace

void BuildBossBody(SceneObject& object, const BossFileBase& file) {
    object.Tag = GameTag::BossTag;
    auto& life = object.Add<BossBase>();
    life.Index = EnemiesData::WaveEnemyCount + file.Number - 1;

    SceneObject& view = object.AddChild("ViewObj");
    SceneObject& render = view.AddChild("Render");
    life.ViewObj = view;
    // Boss::Wake looks for the skeleton on this object, so it has to be the one that carries it.
    life.RenderTran = render;
    auto& skeleton = Depths::Boss.Place(render.Add<Skeleton>(file.skeleton));
    for (const auto& [name, part] : file.Points)
        AddRider(skeleton, name, part);
    for (const auto& [name, laser] : file.Lasers) {
        SceneObject& lens = AddRider(skeleton, name, laser.Part);
        lens.SetLocalRotation(laser.Angle);
        lens.Add<LaserScript>(laser.Laser);
    }

    // A direct child of the view, which is where BossBase::FindPart looks for parts.
    SceneObject& hit = view.AddChild("Hit");
    hit.Tag = GameTag::EnemyTag;
    hit.Layer = BattleLayer::Hostile;
    AddShapes(hit, file.Hit);
    hit.Add<EnemyTriggerDam>();

    // It gets no EnemyTriggerDam, which is what keeps shots that land here from hurting the boss.
    SceneObject& body = view.AddChild("Body");
    body.Tag = GameTag::BossTag;
    body.Layer = BattleLayer::Hostile;
    AddShapes(body, file.Body);
}

void BuildBossFigure(SceneObject& object, const BossFileBase& file) {
    object.Add<Skeleton>(file.skeleton, file.IdleAnim);
}
