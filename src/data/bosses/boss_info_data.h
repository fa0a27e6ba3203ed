// The two tables of boss tuning: one for bosses that come in a wave, one for the boss ladder.
#pragma once

#include "data/bosses/boss_records.h"
#include "data/table.h"

/// Bosses 1 to this one can stand in a ladder.
inline constexpr int LastLadderBoss = 11;

struct BossInfoData : Table<BossInfoData> {
    static constexpr const char* Path = "BossData";

    ::Boss1Data Boss1Data;
    ::Boss2Data Boss2Data;
    ::Boss3Data Boss3Data;
    ::Boss4Data Boss4Data;
    ::Boss5Data Boss5Data;
    ::Boss6Data Boss6Data;
    ::Boss7Data Boss7Data;
    ::Boss8Data Boss8Data;
    ::Boss9Data Boss9Data;
    ::Boss10Data Boss10Data;
    ::Boss11Data Boss11Data;
    ::Boss12Data Boss12Data;
    ::Boss13Data Boss13Data;

    /// The record of boss number `key`; null for a boss that has none.
    const BossDataBase* Find(int key) const;
    /// Empty for a boss that cannot stand in a ladder.
    std::string GetNameBoss(int key) const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};

struct BossBattleEditData : Table<BossBattleEditData> {
    static constexpr const char* Path = "BossBattleEditData";

    Boss1EditData Boss1EData;
    Boss2EditData Boss2EData;
    Boss3EditData Boss3EData;
    Boss4EditData Boss4EData;
    Boss5EditData Boss5EData;
    Boss6EditData Boss6EData;
    Boss7EditData Boss7EData;
    Boss8EditData Boss8EData;
    Boss9EditData Boss9EData;
    Boss10EditData Boss10EData;
    Boss11EditData Boss11EData;
    Boss13EditData Boss13EData;

    /// The record of boss number `key`; null for a boss that has none.
    const BossBattleEditDataBase* Find(int key) const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
