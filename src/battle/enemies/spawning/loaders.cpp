/*
 * Finds templates by number or folder and keeps them. Enemies and boss figures are loaded one at a
 * time into maps, while rocks and bosses are read a whole folder at once. The preloader fills a
 * map of its own, apart from the one behind GetById.
 */
#include "battle/enemies/spawning/loaders.h"

#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "framework/utilities/resource_logger.h"

namespace Brantle {
namespace {

// The entry is made before the load, so an id that yields null is remembered as well. Ids count
// from 0 and files from 1: id 0 loads "Prefabs/Enemies/Enemy1".
TemplateRef LoadOnce(std::map<int, TemplateRef>& loaded, int id) {
    const auto [entry, isNew] = loaded.try_emplace(id);
    if (isNew)
        entry->second =
            ResourceLogger::Load<Template>(fmt::format("{}/Enemy{}", EnemyResouceLoader::ResourcePath, id + 1));
    return entry->second;
}

} // namespace

TemplateRef EnemyResouceLoader::GetById(int id) {
    return LoadOnce(id2Templates, id);
}

void EnemiesPreloader::GetAllEnemies() {
    Enemies.clear();
    const LevelRef level = LevelService::Instance().GetById(GamePlayState::Instance().CurrentLevelSelect);
    // An enemy that stands in many cells is loaded once, because its id is the key. A cell with -1
    // holds no enemy.
    for (const WaveData& wave : level->Waves)
        for (const PathInfor& path : wave.Paths)
            for (const Cell cell : path.Cells)
                if (const int id = wave.EnemyAt(cell); id != -1)
                    LoadOnce(Enemies, id);
}

TemplateRef EnemiesPreloader::GetEnemyById(int id) const {
    const auto found = Enemies.find(id);
    return found == Enemies.end() ? nullptr : found->second;
}

std::vector<TemplateRef> RockResouceLoader::Load(Type type) {
    return ResourceLogger::LoadAll<Template>(fmt::format("{}/{}", ResourcePath, EnumName(type)));
}

void RockResouceLoader::Reload() {
    SmallRock = Load(Type::Small);
    NormalRock = Load(Type::Normal);
    BigRock = Load(Type::Big);
}

const std::vector<TemplateRef>& BossResouceLoader::Reload() {
    return BossTemplates = ResourceLogger::LoadAll<Template>(ResourcePath);
}

TemplateRef BossAnimationLoader::LoadAnimationBossByKey(int key) {
    const auto [entry, isNew] = animationBosses.try_emplace(key);
    // Keys below 10 get a leading zero: 7 gives "Animation07" and 12 gives "Animation12".
    if (isNew)
        entry->second = Assets::Find<Template>(fmt::format("{}Animation{}{}", ResourcePath, key < 10 ? "0" : "", key));
    return entry->second;
}

} // namespace Brantle
