// Finds the campaign's levels by index, and the lists of levels that the side modes play.
#pragma once

#include "data/levels/level_data.h"
#include "framework/services/service.h"

#include <map>

namespace Brantle {

class LevelService : public Service<LevelService> {
public:
    static constexpr const char* ResourcePath = "Levels";

    /// The tutorial level instead while that is being played. Throws AssetError for a level that does not exist.
    LevelRef GetById(int id);
    LevelRef GetByIdForTool(int id);
    /// Past this service's cache; null, and an error in the log, for a level that does not exist.
    LevelRef GetLvlById(int id) const;
    const std::map<int, LevelRef>& LoadAllLevelData();

    void OnAwake() override {}

private:
    friend ServiceCreator;
    LevelService() = default;

    std::map<int, LevelRef> LevelData;
};

/// The levels of the Halloween loop.
class EndlessLevelService : public Service<EndlessLevelService> {
public:
    static constexpr const char* ResourcePath = "Halloween";

    std::vector<LevelRef> Levels;

    void Reload();
    LevelRef GetById(int id) const { return Levels.at(id); }

    void OnAwake() override { Reload(); }

private:
    friend ServiceCreator;
    EndlessLevelService() = default;
};

} // namespace Brantle
