#include "battle/bullets/enemy_bullet.h"
#include "battle/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "framework/utilities/game_define.h"

namespace {

enum class Mover { Direct, Circling, Homing, Turning, ChangingSpeed, Laser };

struct BulletRecord {
    SpriteRef Picture;
    bool Pointed = false;
    float Radius = 0.07f, Speed = 5;
    Mover Move = Mover::Direct;
    float SpeedRotate = 30, RotateMass = 3, HomingTime = 0;
    BulletChangeSpeed::Change Change;
    SpriteRef Trail;
    float TrailLength = 0;

    void Fields(Archive& archive) {
        archive("Picture", Picture)("Pointed", Pointed)("Radius", Radius)("Speed", Speed)("Move", Move);
        archive("SpeedRotate", SpeedRotate)("RotateMass", RotateMass)("HomingTime", HomingTime);
        archive("ChangeTime", Change.time)("ChangeSpeed", Change.step)("Limit", Change.limit)("ChangeType",
                                                                                              Change.type);
        archive("Trail", Trail)("TrailLength", TrailLength);
        if (!Picture || Speed <= 0 || RotateMass <= 0)
            archive.Fail("a bullet needs a Picture, and a Speed and RotateMass above 0");
    }
};

EnemyBulletMove& AddMover(SceneObject& bullet, const BulletRecord& record) {
    switch (record.Move) {
    case Mover::Circling:
        return bullet.Add<EnemyBulletRotate>(record.SpeedRotate, record.RotateMass);
    case Mover::Homing:
        return bullet.Add<EnemyHomeMissing>(record.HomingTime);
    case Mover::Turning:
        return bullet.Add<EnemyHorizonBullet>(record.SpeedRotate);
    case Mover::ChangingSpeed:
        return bullet.Add<BulletChangeSpeed>(record.Change);
    case Mover::Laser: {
        SceneObject& trail = bullet.AddChild("Trail");
        trail.SetLocalRotation(90);
        auto& line = Depths::HostileFire.Place(trail.Add<LineRenderer>(record.Trail, 2 * record.Radius), -1);
        line.EndColor = GameDefine::WhileTranparent;
        return bullet.Add<EnemyLaserBullet>(line, record.TrailLength);
    }
    default:
        return bullet.Add<EnemyBulletMoveDirect>();
    }
}

void BuildBullet(SceneObject& bullet, const BulletRecord& record) {
    bullet.Tag = GameTag::EnemyTag;
    bullet.Layer = BattleLayer::EnemyBullet;
    EnemyBulletMove& mover = AddMover(bullet, record);
    mover.MoveSpeed = record.Speed;
    if (auto* straight = dynamic_cast<EnemyBulletMoveDirect*>(&mover))
        straight->Pointed = record.Pointed || record.Move == Mover::Laser;
    bullet.Add<EnemyBullet>();
    bullet.Add<CircleCollider>(record.Radius);
    Depths::HostileFire.Place(bullet.Add<SpriteRenderer>(record.Picture));
}

} // namespace

void RegisterBulletTemplates() {
    Template::RegisterFolder("Prefabs/Bullets", BuildBullet);
}
