/*
 * Keeps two small records in the save and goes back to the stored copy for each operation. Ladder
 * progress is loaded, changed through the references that `RunStage` and `FurthestStage` hand out,
 * and kept only if `Save` follows. A gift enters through `Award` and leaves through `Claim`, which
 * pays it into the inventory and then empties the slot.
 */
#include "data/modes/ladder/boss_battle_records.h"

#include "data/game_data.h"
#include "data/saved_record.h"

ModeUnlockedBB ModeUnlockedBB::Load() {
    ModeUnlockedBB record;
    if (!Saved::Load(UnlockedBBKey, record))
        record.Save();
    return record;
}

void ModeUnlockedBB::Save() const {
    Saved::Write(UnlockedBBKey, *this);
}

int& ModeUnlockedBB::RunStage(BossBattleMode mode) {
    // The mode is the index, so the order must follow `BossBattleMode`: Hard is 2 and picks the
    // third pointer.
    return *std::array{&EasyUnlockedIndex, &MediumUnlockedIndex, &HardUnlockedIndex}.at(int(mode));
}

int& ModeUnlockedBB::FurthestStage(BossBattleMode mode) {
    return *std::array{&EasyUnlockedUiIndex, &MediumUnlockedUiIndex, &HardUnlockedUiIndex}.at(int(mode));
}

void ModeUnlockedBB::Fields(Archive& archive) {
    // The text names its own key, but is not believed: it could point at any other record.
    std::string key = UnlockedBBKey;
    archive("UnlockedBBKey", key);
    archive("EasyUnlockedIndex", EasyUnlockedIndex)("MediumUnlockedIndex", MediumUnlockedIndex);
    archive("HardUnlockedIndex", HardUnlockedIndex)("EasyUnlockedUiIndex", EasyUnlockedUiIndex);
    archive("MediumUnlockedUiIndex", MediumUnlockedUiIndex)("HardUnlockedUiIndex", HardUnlockedUiIndex);
}

GiftWonModeInfo GiftWonModeInfo::Load() {
    return Saved::Read<GiftWonModeInfo>(IsWonModeKey).value_or(GiftWonModeInfo());
}

void GiftWonModeInfo::Award(int kindOfGift, int giftCount) {
    // There is room for one gift only, so the write below would lose one that still waits.
    Claim();
    Saved::Write(IsWonModeKey, GiftWonModeInfo{true, kindOfGift, giftCount});
}

void GiftWonModeInfo::Claim() {
    const GiftWonModeInfo gift = Load();
    if (!gift.isWon)
        return;
    Grant(gift.kindOfGift, gift.giftCount);
    Clear();
}

void GiftWonModeInfo::Grant(int kindOfGift, int giftCount) {
    if (giftCount <= 0)
        return;
    Inventory& inventory = GameData::Instance().Inventory;
    // Kinds start at 1 and treasure indexes at 0, so kind 3 goes to index 2. Any other kind adds
    // nothing.
    if (IsGiftKind(kindOfGift))
        inventory.AddTreasure(kindOfGift - 1, giftCount);
    inventory.SaveData();
}

void GiftWonModeInfo::Clear() {
    Saved::Write(IsWonModeKey, GiftWonModeInfo());
}

void GiftWonModeInfo::Fields(Archive& archive) {
    archive("isWon", isWon)("kindOfGift", kindOfGift)("giftCount", giftCount);
}
