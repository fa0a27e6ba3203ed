/*
 * Fills the lists from the assets: the enemies by number, so that index 0 holds Enemy1, the bosses
 * by folder.
 */
#include "data/tables/authoring_aids.h"

#include "data/tables/enemies_data.h"

void EnemiesSampleData::LoadEnemies() {
    Enemies.clear();
    for (int number = 1; number <= EnemiesData::WaveEnemyCount; ++number)
        Enemies.push_back(Assets::Find<Template>("Prefabs/Enemies/Enemy" + std::to_string(number)));
}

void EnemiesSampleData::LoadBosses() {
    Bosses = Assets::LoadAll<Template>("Prefabs/Bosses");
}
