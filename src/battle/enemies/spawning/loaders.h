// The services that find and keep the templates of enemies, rocks and bosses.
#pragma once

#include "engine/scene/template.h"
#include "framework/services/service.h"

namespace Brantle {

/// Loads each enemy when it is first asked for.
class EnemyResouceLoader : public Service<EnemyResouceLoader> {
public:
    static constexpr const char* ResourcePath = "Prefabs/Enemies";

    /// Null for one that is missing, which is not looked for again.
    TemplateRef GetById(int id);

    void OnAwake() override {}

private:
    friend ServiceCreator;
    EnemyResouceLoader() = default;

    std::map<int, TemplateRef> id2Templates;
};

/// Loads all the enemies of the selected level before its battle.
class EnemiesPreloader : public Service<EnemiesPreloader> {
public:
    void GetAllEnemies();
    /// Null for one that the level does not use.
    TemplateRef GetEnemyById(int id) const;

    void OnAwake() override {}

private:
    friend ServiceCreator;
    EnemiesPreloader() = default;

    std::map<int, TemplateRef> Enemies;
};

class RockResouceLoader : public Service<RockResouceLoader> {
public:
    enum class Type { Small, Normal, Big };
    static constexpr const char* ResourcePath = "Prefabs/Rocks";

    std::vector<TemplateRef> SmallRock, NormalRock, BigRock;

    static std::vector<TemplateRef> Load(Type type);
    void Reload();

    void OnAwake() override { Reload(); }

private:
    friend ServiceCreator;
    RockResouceLoader() = default;
};

class BossResouceLoader : public Service<BossResouceLoader> {
public:
    static constexpr const char* ResourcePath = "Prefabs/Bosses";

    /// In the order of their numbers.
    std::vector<TemplateRef> BossTemplates;

    const std::vector<TemplateRef>& Reload();
    /// From 0; and from 1, as the ladder counts.
    TemplateRef GetById(int id) const { return BossTemplates.at(id); }
    TemplateRef GetByIdBossBattle(int id) const { return GetById(id - 1); }

    void OnAwake() override { Reload(); }

private:
    friend ServiceCreator;
    BossResouceLoader() = default;
};

/// The figures that the boss ladder's list shows.
class BossAnimationLoader : public Service<BossAnimationLoader> {
public:
    static constexpr const char* ResourcePath = "Prefabs/AnimationBosses/";

    /// From 1; and from 0. Null for one that is missing, which is not looked for again.
    TemplateRef LoadAnimationBossByKey(int key);
    TemplateRef LoadAnimationBossByIndex(int index) { return LoadAnimationBossByKey(index + 1); }

    void OnAwake() override {}

private:
    friend ServiceCreator;
    BossAnimationLoader() = default;

    std::map<int, TemplateRef> animationBosses;
};

} // namespace Brantle
