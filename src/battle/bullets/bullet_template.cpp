/*
 * Turns the records of Prefabs/Bullets into templates of hostile bullets. One record type holds
 * the settings of every kind, and Fields refuses combinations that its kind cannot work with.
 * BuildBullet marks the object as hostile and then either leaves the rest to BuildBlast or adds a
 * mover, the bullet itself, a collider and a picture.
 */
#include "battle/bullets/enemy_bullet.h"
#include "battle/bullets/zone_bullets.h"
#include "battle/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "framework/utilities/game_define.h"

namespace {

// Direct has no case in AddMover and falls to its default. Blast never gets there, because
// BuildBullet branches off before.
enum class Mover { Direct, Circling, Homing, Turning, ChangingSpeed, Laser, Spinning, Blast };

struct BulletRecord {
    SpriteRef Picture;
    bool Pointed = false;
    float Radius = 0.07f, Speed = 5;
    Mover Move = Mover::Direct;
    float SpeedRotate = 30, RotateMass = 3, HomingTime = 0;
    BulletChangeSpeed::Change Change;
    SpriteRef Trail;
    float TrailLength = 0;
    // A spinning ball, which may blow up into a `BlowEffect`; and a blast, which grows to `MaxRadius`.
    bool IsAoe = false;
    float AliveTime = 0, MaxRadius = 0, GrowSpeed = 0;
    std::string BlowEffect;

    void Fields(Archive& archive) {
        archive("Picture", Picture)("Pointed", Pointed)("Radius", Radius)("Speed", Speed)("Move", Move);
        archive("SpeedRotate", SpeedRotate)("RotateMass", RotateMass)("HomingTime", HomingTime);
        archive("ChangeTime", Change._changeTime)("ChangeSpeed", Change._changeSpeed)("Limit", Change._limit)(
            "ChangeType", Change._changeType);
        archive("Trail", Trail)("TrailLength", TrailLength);
        archive("IsAoe", IsAoe)("AliveTime", AliveTime)("BlowEffect", BlowEffect);
        archive("MaxRadius", MaxRadius)("GrowSpeed", GrowSpeed);
        // A blast stays in place and so may have a Speed of 0, while for any other kind that is an
        // error. RotateMass is checked for all kinds, but its default of 3 passes when the record
        // leaves it out.
        if (!Picture || (Move != Mover::Blast && Speed <= 0) || RotateMass <= 0)
            archive.Fail("a bullet needs a Picture, and a Speed and RotateMass above 0");
        // Both default to 0, so a blast has to state them.
        if (Move == Mover::Blast && (MaxRadius <= 0 || GrowSpeed <= 0))
            archive.Fail("a blast needs a MaxRadius and a GrowSpeed above 0");
        // The reverse is allowed: a BlowEffect without IsAoe loads, and AddMover still hands it to
        // a spinning ball.
        if (IsAoe && BlowEffect.empty())
            archive.Fail("a ball that blows up needs a BlowEffect");
    }
};

// Gives back the common base, so that the caller can set the speed in one place whatever was
// added. Settings that the chosen kind does not use are ignored.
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
    case Mover::Spinning: {
        auto& ball = bullet.Add<BossZone12Bullet>();
        // These are set after the component was added, so code that runs during Add still sees the
        // defaults.
        ball.RotateSpeed = record.SpeedRotate;
        ball.IsAoe = record.IsAoe;
        ball.AliveTime = record.AliveTime;
        // Most balls may name no effect, and then nothing is looked up.
        if (!record.BlowEffect.empty())
            ball.BlowEffect = Assets::Get<Template>(record.BlowEffect);
        return ball;
    }
    default:
        return bullet.Add<EnemyBulletMoveDirect>();
    }
}

// Stays where it is put; its picture, drawn for a radius of one, grows with it.
void BuildBlast(SceneObject& blast, const BulletRecord& record) {
    blast.Add<EnemyBullet>();
    // Begins without any extent; the record's Radius plays no part for a blast, whose size is
    // governed by MaxRadius and GrowSpeed.
    blast.Add<CircleCollider>(0.0f);
    SceneObject& view = blast.AddChild("View");
    Depths::HostileFire.Place(view.Add<SpriteRenderer>(record.Picture), -1).Additive = true;
    blast.Add<BossZone12Explosion>(record.MaxRadius, record.GrowSpeed);
}

void BuildBullet(SceneObject& bullet, const BulletRecord& record) {
    // Set before the branch, so that a blast carries the same tag and layer as a bullet.
    bullet.Tag = GameTag::EnemyTag;
    bullet.Layer = BattleLayer::EnemyBullet;
    if (record.Move == Mover::Blast)
        return BuildBlast(bullet, record);
    EnemyBulletMove& mover = AddMover(bullet, record);
    mover.MoveSpeed = record.Speed;
    // Pointed belongs to the straight mover, hence the cast, and movers of other types are left as
    // they are. Where the cast succeeds, a laser is pointed whatever its record says.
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
