/*
 * Reads the enemy rows from the archive and checks that there are enough of them, with usable
 * numbers.
 */
#include "data/tables/enemies_data.h"

#include "data/check.h"

void EnemyData::Fields(Archive& archive) {
    archive("EnemyName", EnemyName)("Hp", Hp)("MinHp", MinHp)("NumberBarHp", NumberBarHp)("BodyDam", BodyDam);
    archive("BulletDam", BulletDam)("Score", Score)("CanAttack", CanAttack);
}

void EnemiesData::Fields(Archive& archive) {
    archive("Datas", Datas);
}

void EnemiesData::Check(TableCheck& check) const {
    // A minimum, not an exact count: rows after the first 46 are allowed, and the loop below
    // checks them as well.
    check.Expect(Datas.size() >= WaveEnemyCount, "Datas needs a row for each of the {} enemies", WaveEnemyCount);
    for (const EnemyData& enemy : Datas)
        check.Expect(enemy.Hp > 0 && enemy.MinHp > 0 && enemy.NumberBarHp > 0 && enemy.Score >= 0,
                     "{}: Hp, MinHp and NumberBarHp must be above 0, and Score not below", enemy.EnemyName);
}
