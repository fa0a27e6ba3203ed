// What a boss's file authors, and the recipe that builds a boss from it. The file `Bosses/BossNN` becomes the template
// `Prefabs/Bosses/BossNN`, which the battle spawns, and `Prefabs/AnimationBosses/AnimationNN`, its figure for the boss
// ladder's list.
//
// The boss stands on its view, which slides in; the view carries its skeleton, the hit collider that takes the
// damage, and the body that stops shots unhurt. Put the hit collider where shots from below meet it first.
#pragma once

#include "battle/bullets/lasers.h"
#include "engine/animation/skeleton_data.h"
#include "engine/scene/template.h"

/// A circle with a `Radius`, or a box of a `Size`, at `At` in world units from the boss's centre.
struct BossShape {
    Vec2 At;
    float Radius = 0;
    Vec2 Size;

    void Fields(Archive& archive);
};

/// A laser that fires from a sprite-less part of the skeleton, turned `Angle` degrees from straight down.
struct BossLaser {
    std::string Part;
    float Angle = 0;
    LaserScript::Timing Laser;

    void Fields(Archive& archive);
};

struct BossFileBase {
    /// Its skeleton is Skeletons/Bosses/Boss<Number>, and its row of the enemy table follows the enemies'.
    int Number = 0;
    std::vector<int> DieEffectIndex{2, 3};
    std::string AppearAnim = "Appear", IdleAnim = "Idle";
    std::string Attack1Anim = "Attack1", Attack2Anim = "Attack2", Attack3Anim = "Attack3", Attack4Anim = "Attack4";
    std::vector<BossShape> Hit, Body;
    /// Attack points, each riding on a sprite-less part of the skeleton: name to part.
    std::map<std::string, std::string> Points;
    std::map<std::string, TemplateRef> Bullets;
    std::map<std::string, BossLaser> Lasers;

    /// Not authored: from the number.
    SkeletonRef skeleton;

    virtual ~BossFileBase() = default;
    void Fields(Archive& archive);
};

/// For a boss whose file authors nothing of its own.
struct NoSetup {
    void Fields(Archive& /*archive*/) {}
};

/// With what the boss's own class authors, as its `Setup`.
template <class Own>
struct BossFile : BossFileBase {
    Own Setup;

    void Fields(Archive& archive) {
        BossFileBase::Fields(archive);
        archive("Setup", this->Setup);
    }
};

std::string BossFilePath(int number);
std::string BossTemplatePath(int number);
std::string BossFigurePath(int number);

/// The boss's life, view, skeleton, colliders, attack points and lasers; the class adds itself after this.
void BuildBossBody(SceneObject& object, const BossFileBase& file);
/// The figure alone, idling.
void BuildBossFigure(SceneObject& object, const BossFileBase& file);

/// Makes boss `number` load as a `T`. The class may have a `static void Build(SceneObject&, const BossFile<Setup>&)`
/// for parts of its own, a `BuildFigure` of the same shape for what its figure shows beyond its skeleton, and may take
/// its `Setup` in its constructor.
template <class T>
void RegisterBoss(int number) {
    using File = BossFile<typename T::Setup>;
    const auto load = [number] { return Assets::Get<File>(BossFilePath(number)); };
    Template::Register(BossTemplatePath(number), [load](SceneObject& object) {
        const auto file = load();
        BuildBossBody(object, *file);
        if constexpr (requires { T::Build(object, *file); })
            T::Build(object, *file);
        T* boss = nullptr;
        if constexpr (std::is_constructible_v<T, const typename T::Setup&>)
            boss = &object.Add<T>(file->Setup);
        else
            boss = &object.Add<T>();
        boss->Author(file);
    });
    Template::Register(BossFigurePath(number), [load](SceneObject& object) {
        const auto file = load();
        BuildBossFigure(object, *file);
        if constexpr (requires { T::BuildFigure(object, *file); })
            T::BuildFigure(object, *file);
    });
}

/// All fourteen.
void RegisterBossTemplates();
