// What each kind of enemy can take and is worth. A row's index is the enemy's id.
#pragma once

#include "data/table.h"

struct EnemyData {
    std::string EnemyName;
    /// Before the battle's HP scale.
    float Hp = 100;
    /// The least that scaling leaves.
    float MinHp = 1;
    int NumberBarHp = 1;
    float BodyDam = 10;
    float BulletDam = 10;
    int Score = 10;
    bool CanAttack = false;

    void Fields(Archive& archive);
};

struct EnemiesData : Table<EnemiesData> {
    static constexpr const char* Path = "EnemiesData";
    /// The first rows are the enemies that fly in waves.
    static constexpr int WaveEnemyCount = 46;

    std::vector<EnemyData> Datas;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
