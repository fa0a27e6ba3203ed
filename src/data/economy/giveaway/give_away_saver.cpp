/*
 * Remembers which gifts were given, writing the whole record after each change.
 */
#include "data/economy/giveaway/give_away_saver.h"

#include "data/saved_record.h"

#include <algorithm>

void GiveAwaySaver::LoadData() {
    Saved::Load(Key, *this);
}

void GiveAwaySaver::SaveData() const {
    Saved::Write(Key, *this);
}

bool GiveAwaySaver::IsEarnedGiveAway(GiveAwayEvent event) const {
    // Events are compared by name, so renaming one in the enum makes it count as not yet earned.
    return std::ranges::find(GiveAwayEarned, EnumName(event)) != GiveAwayEarned.end();
}

void GiveAwaySaver::AddSaver(GiveAwayEvent event) {
    // Appends without looking for a duplicate; `IsEarnedGiveAway` answers that beforehand.
    GiveAwayEarned.push_back(EnumName(event));
    SaveData();
}

void GiveAwaySaver::SetCurGiftCode(std::string code) {
    CurGiftCode = std::move(code);
    SaveData();
}

void GiveAwaySaver::Fields(Archive& archive) {
    archive("GiveAwayEarned", GiveAwayEarned)("CurGiftCode", CurGiftCode);
}
