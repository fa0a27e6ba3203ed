/*
 * Looks up a boss's record by number in either table, and names each record for the archive. Both
 * lookups lay the members out in boss order, so boss `key` sits at slot `key - 1`. The pointers
 * they return lead into the table itself, so they hold only while it lives.
 */
#include "data/bosses/boss_info_data.h"

const BossDataBase* BossInfoData::Find(int key) const {
    const std::array<const BossDataBase*, 13> records = {&Boss1Data,  &Boss2Data,  &Boss3Data, &Boss4Data, &Boss5Data,
                                                         &Boss6Data,  &Boss7Data,  &Boss8Data, &Boss9Data, &Boss10Data,
                                                         &Boss11Data, &Boss12Data, &Boss13Data};
    return key > 0 && HasIndex(records, key - 1) ? records[key - 1] : nullptr;
}

std::string BossInfoData::GetNameBoss(int key) const {
    // `Find` can't return null here, since bosses 1 to 11 all have a record; a `LastLadderBoss`
    // above 13 would break that.
    return key >= 1 && key <= LastLadderBoss ? Find(key)->NameBoss : "";
}

void BossInfoData::Fields(Archive& archive) {
    archive("Boss1Data", Boss1Data)("Boss2Data", Boss2Data)("Boss3Data", Boss3Data);
    archive("Boss4Data", Boss4Data)("Boss5Data", Boss5Data)("Boss6Data", Boss6Data);
    archive("Boss7Data", Boss7Data)("Boss8Data", Boss8Data)("Boss9Data", Boss9Data);
    archive("Boss10Data", Boss10Data)("Boss11Data", Boss11Data)("Boss12Data", Boss12Data);
    archive("Boss13Data", Boss13Data);
}

const BossBattleEditDataBase* BossBattleEditData::Find(int key) const {
    // The null at slot 11 is boss 12, which has no record in this table; it keeps boss 13 at slot
    // 12.
    const std::array<const BossBattleEditDataBase*, 13> records = {
        &Boss1EData, &Boss2EData, &Boss3EData,  &Boss4EData,  &Boss5EData, &Boss6EData, &Boss7EData,
        &Boss8EData, &Boss9EData, &Boss10EData, &Boss11EData, nullptr,     &Boss13EData};
    return key > 0 && HasIndex(records, key - 1) ? records[key - 1] : nullptr;
}

void BossBattleEditData::Fields(Archive& archive) {
    archive("Boss1EData", Boss1EData)("Boss2EData", Boss2EData)("Boss3EData", Boss3EData);
    archive("Boss4EData", Boss4EData)("Boss5EData", Boss5EData)("Boss6EData", Boss6EData);
    archive("Boss7EData", Boss7EData)("Boss8EData", Boss8EData)("Boss9EData", Boss9EData);
    archive("Boss10EData", Boss10EData)("Boss11EData", Boss11EData)("Boss13EData", Boss13EData);
}
