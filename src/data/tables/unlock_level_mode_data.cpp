/*
 * Reads and checks the level and the icon that go with each side mode.
 */
#include "data/tables/unlock_level_mode_data.h"

#include "data/check.h"

void UnlockLevelMode::Fields(Archive& archive) {
    archive("LevelUnlock", LevelUnlock)("Icon", Icon);
}

void UnlockLevelModeData::Fields(Archive& archive) {
    archive("UnlockLevelEndlessMode", UnlockLevelEndlessMode)("UnlockLevelTrialMode", UnlockLevelTrialMode);
    archive("UnlockLevelHalloweenMode", UnlockLevelHalloweenMode);
    archive("UnlockLevelBossBattleMode", UnlockLevelBossBattleMode);
}

void UnlockLevelModeData::Check(TableCheck& check) const {
    // The modes are separate fields, so a new one must be added here by hand or it goes unchecked.
    for (const UnlockLevelMode& mode :
         {UnlockLevelEndlessMode, UnlockLevelTrialMode, UnlockLevelHalloweenMode, UnlockLevelBossBattleMode}) {
        // A level left at its default of 0 fails, while the last level of the campaign still
        // passes.
        check.Expect(mode.LevelUnlock > 0 && mode.LevelUnlock <= CampaignLevelCount,
                     "LevelUnlock {} lies outside the campaign", mode.LevelUnlock);
        check.ExpectSprite(mode.Icon);
    }
}
