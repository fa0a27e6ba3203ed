// A boss whose numbers are one record of its own attacks, `Attacks`, taken alike from the wave-play table and from the
// boss ladder's, which also shortens its rests and adds to its HP. The boss only says what it copies, in `Take`.
#pragma once

#include "bosses/frame/boss.h"

template <class Attacks>
class TunedBoss : public Boss {
public:
    void AssignBossData(const BossDataBase& bossDatabase) final {
        Take(AttacksOf<Attacks>(bossDatabase), bossDatabase.FireRate);
        _decsRateShoot = 0;
    }

    void AssignVariableInBossBattle(const BossBattleEditDataBase& bossEditData) final {
        Boss::AssignVariableInBossBattle(bossEditData);
        Take(AttacksOf<Attacks>(bossEditData), bossEditData.FireRate);
        _decsRateShoot = bossEditData.DecsRateShoot;
    }

protected:
    /// Seconds that the ladder takes off every rest; none in wave play.
    float _decsRateShoot = 0;

private:
    /// Copies its attacks' numbers, and `fireRate`, the rest after each.
    virtual void Take(const Attacks& attacks, float fireRate) = 0;
};
