/*
 * Turns a level index into a file name and keeps what it loads. `GetById` looks at the tutorial
 * first, then hands on to the cached lookup, which loads a level on first use and stores it only
 * if it was found.
 */
#include "data/levels/level_service.h"

#include "data/tutorial_state.h"
#include "framework/utilities/resource_logger.h"

namespace Brantle {

LevelRef LevelService::GetById(int id) {
    if (TutorialState::InTutorialLvl)
        return ResourceLogger::Load<::LevelData>(fmt::format("{}/Level Tutorial", ResourcePath));
    return GetByIdForTool(id);
}

LevelRef LevelService::GetByIdForTool(int id) {
    if (const auto cached = LevelData.find(id); cached != LevelData.end())
        return cached->second;
    LevelRef level = GetLvlById(id);
    if (!level)
        throw AssetError(fmt::format("There is no level {}", id + 1));
    return LevelData[id] = std::move(level);
}

LevelRef LevelService::GetLvlById(int id) const {
    // Index 0 is "Level 01".
    return ResourceLogger::Load<::LevelData>(fmt::format("{}/Level {:02}", ResourcePath, id + 1));
}

const std::map<int, LevelRef>& LevelService::LoadAllLevelData() {
    int id = 0;
    // Ids follow the loading order, and an id already cached keeps its level.
    for (LevelRef& level : ResourceLogger::LoadAll<::LevelData>(ResourcePath))
        LevelData.try_emplace(id++, std::move(level));
    return LevelData;
}

void EndlessLevelService::Reload() {
    Levels = ResourceLogger::LoadAll<LevelData>(ResourcePath);
}

} // namespace Brantle
