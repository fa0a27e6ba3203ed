/*
 * Loads enemy, rock and boss templates and keeps them for later lookups. Enemies and boss
 * animations sit in maps and are loaded once for each id or key; rocks and bosses are lists that
 * `Reload` fills afresh. `GetAllEnemies` must run before `GetEnemyById`, which reads its map and
 * loads nothing.
 */
#include "battle/enemies/loaders.h"

#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "framework/utilities/resource_logger.h"

namespace Brantle {
namespace {

TemplateRef LoadOnce(std::map<int, TemplateRef>& loaded, int id) {
    // The entry goes in before the load, so an id whose load gives nothing is not tried again. Id
    // 0 loads "Enemy1".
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
    for (const WaveData& wave : level->Waves)
        for (const PathInfor& path : wave.Paths)
            for (const Cell cell : path.Cells)
                if (const int id = wave.EnemyAt(cell); id != -1)
                    LoadOnce(Enemies, id);
}

TemplateRef EnemiesPreloader::GetEnemyById(int id) const {
    // An id that the selected level does not use gives an empty reference.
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

// Each by the number at the end of its name, "Boss09", so that a boss keeps its place while others are missing; one
// without a number takes the next place.
const std::vector<TemplateRef>& BossResouceLoader::Reload() {
    const std::vector<TemplateRef> all = ResourceLogger::LoadAll<Template>(ResourcePath);
    const std::vector<std::string> names = Assets::List<Template>(ResourcePath);
    BossTemplates.clear();
    // Names and templates are paired by index, so both calls must list the folder in the same
    // order.
    for (std::size_t i = 0; i < all.size() && i < names.size(); ++i) {
        const std::string digits = names[i].substr(names[i].find_last_not_of("0123456789") + 1);
        // "Boss09" gives 9 and so place 8. More than three digits, or a 0, count as no number.
        const int numbered = digits.empty() || digits.size() > 3 ? 0 : std::stoi(digits);
        const std::size_t place = numbered > 0 ? std::size_t(numbered - 1) : BossTemplates.size();
        // "Boss01" and "Boss09" alone leave places 1 to 7 empty, which callers must allow for.
        if (place >= BossTemplates.size())
            BossTemplates.resize(place + 1);
        BossTemplates[place] = all[i];
    }
    return BossTemplates;
}

TemplateRef BossAnimationLoader::LoadAnimationBossByKey(int key) {
    const auto [entry, isNew] = animationBosses.try_emplace(key);
    if (isNew)
        entry->second = Assets::Find<Template>(fmt::format("{}Animation{:02}", ResourcePath, key));
    return entry->second;
}

} // namespace Brantle
