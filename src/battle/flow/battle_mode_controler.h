// Keeps the levels of the folder "EndlessLevels", for a mode that plays a fixed list.
#pragma once

#include "data/levels/level_data.h"
#include "framework/services/mono_service.h"
#include "framework/utilities/resource_logger.h"

namespace Brantle {

class BattleModeControler : public MonoService<BattleModeControler> {
public:
    static constexpr const char* ResourcePath = "EndlessLevels";

    std::vector<LevelRef> Levels;

    void Reload() { Levels = ResourceLogger::LoadAll<LevelData>(ResourcePath); }
    LevelRef GetById(int id) const { return Levels.at(id); }

    void OnAwake() override { Reload(); }
};

} // namespace Brantle
