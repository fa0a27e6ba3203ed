// What the player has already done towards an achievement or an avatar that the save does not know yet.
#pragma once

#include "data/quests/quest_data.h"

int StartingCount(const QuestData& achievement);

/// A list made from nothing counts the best Halloween run; a row added to a saved list counts being a VIP.
int StartingCount(AvatarMissionType type, bool isNewList);
