// Plays one level to its end: of the campaign, as a daily challenge, as a try-out, or the tutorial's.
#pragma once

#include "battle/waves/wave_loader.h"
#include "data/levels/level_data.h"

namespace Brantle {

class NormalModeControler : public BaseLoadWaveControler<NormalModeControler> {
public:
    void StartGame();
    void SetCurrentLevel(int id);

private:
    Routine LoadNormal();
    void SetRewards(int level) const;
    static void RecordWin(int level);

    LevelRef CurLevelData;
};

} // namespace Brantle
