// Each boss's tuning. Its attacks are listed once, in `BossNAttacks`; `BossNData` adds to them what wave play needs,
// and `BossNEditData` what the boss ladder needs.
#pragma once

#include "data/bosses/attack_parameters.h"

class TableCheck;

struct BossDataBase {
    /// The boss's number, from 1.
    int Key = 0;
    std::string NameBoss;
    /// Seconds of rest after each attack.
    float FireRate = 0;

    virtual ~BossDataBase() = default;
    void Fields(Archive& archive) { archive("Key", Key)("NameBoss", NameBoss)("FireRate", FireRate); }
};

struct BossBattleEditDataBase {
    int Key = 0;
    std::string NameBoss;
    float FireRate = 0;
    /// Seconds taken off every rest.
    float DecsRateShoot = 0;
    /// Added to the boss's HP.
    float IncsHealthPoint = 0;

    virtual ~BossBattleEditDataBase() = default;
    void Fields(Archive& archive) {
        archive("Key", Key)("NameBoss", NameBoss)("FireRate", FireRate);
        archive("DecsRateShoot", DecsRateShoot)("IncsHealthPoint", IncsHealthPoint);
    }
};

template <class Base, class Attacks>
struct BossRecord : Base, Attacks {
    void Fields(Archive& archive) {
        Base::Fields(archive);
        Attacks::Fields(archive);
    }
};

/// A boss's own part of either kind of record. Throws when the record is another boss's.
///     tuning = AttacksOf<Boss3Attacks>(record);
template <class Attacks, class Base>
const Attacks& AttacksOf(const Base& record) {
    return dynamic_cast<const Attacks&>(record);
}

struct Boss1Attacks {
    NumOfBulletAndFireRate Type1;
    FireRate Type2;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss1Data = BossRecord<BossDataBase, Boss1Attacks>;
using Boss1EditData = BossRecord<BossBattleEditDataBase, Boss1Attacks>;

struct Boss2Attacks {
    TimeFireAndFireRate Type1;
    float Type2TimeLifeLazer = 0;
    float Type3TimeLifeLazer = 0;

    void Fields(Archive& archive) {
        archive("Type1", Type1)("Type2TimeLifeLazer", Type2TimeLifeLazer)("Type3TimeLifeLazer", Type3TimeLifeLazer);
    }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss2Data = BossRecord<BossDataBase, Boss2Attacks>;
using Boss2EditData = BossRecord<BossBattleEditDataBase, Boss2Attacks>;

struct Boss3Attacks {
    NumOfBulletAndFireRate Type1;
    CircleTypeNumberCircleAndNumOfBulletInACircleAndFireRate Type2;
    NumOfBulletAndFireRate Type3;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2)("Type3", Type3); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss3Data = BossRecord<BossDataBase, Boss3Attacks>;
using Boss3EditData = BossRecord<BossBattleEditDataBase, Boss3Attacks>;

struct Boss4Attacks {
    TimeFireAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type2;
    TimeLifeAndFireRate Type3;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2)("Type3", Type3); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss4Data = BossRecord<BossDataBase, Boss4Attacks>;
using Boss4EditData = BossRecord<BossBattleEditDataBase, Boss4Attacks>;

struct Boss5Attacks {
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type2;
    LineTypeNumberLineAndNumOfBulletInALine Type3;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2)("Type3", Type3); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss5Data = BossRecord<BossDataBase, Boss5Attacks>;
using Boss5EditData = BossRecord<BossBattleEditDataBase, Boss5Attacks>;

struct Boss6Attacks {
    TimeFireAndFireRate Type1;
    NumOfLineTimeFireAndFireRate Type2;
    TimeFireAndFireRate Type3;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2)("Type3", Type3); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss6Data = BossRecord<BossDataBase, Boss6Attacks>;
using Boss6EditData = BossRecord<BossBattleEditDataBase, Boss6Attacks>;

struct Boss7Attacks {
    NumOfBulletAndFireRate Type1;
    NumberOfBullet Type2;
    TimeFireAndFireRate Type3;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire Type4;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2)("Type3", Type3)("Type4", Type4); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss7Data = BossRecord<BossDataBase, Boss7Attacks>;
using Boss7EditData = BossRecord<BossBattleEditDataBase, Boss7Attacks>;

struct Boss8Attacks {
    TimeFireAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALine Type2;
    TimeFireAndFireRate Type3;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2)("Type3", Type3); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss8Data = BossRecord<BossDataBase, Boss8Attacks>;
using Boss8EditData = BossRecord<BossBattleEditDataBase, Boss8Attacks>;

struct Boss9Attacks {
    TimeFireAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type2;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRate Type3;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2)("Type3", Type3); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss9Data = BossRecord<BossDataBase, Boss9Attacks>;
using Boss9EditData = BossRecord<BossBattleEditDataBase, Boss9Attacks>;

struct Boss10Attacks {
    NumOfBulletAndFireRate Type1;
    LineTypeNumberLineAndNumOfBulletInALineAndFireRateBoss10 Type2;
    TimeFireAllowAndReverseClockAndFireRate Type3;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2)("Type3", Type3); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss10Data = BossRecord<BossDataBase, Boss10Attacks>;
using Boss10EditData = BossRecord<BossBattleEditDataBase, Boss10Attacks>;

struct Boss11Attacks {
    NumOfBulletAndFireRate Type1;

    void Fields(Archive& archive) { archive("Type1", Type1); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss11Data = BossRecord<BossDataBase, Boss11Attacks>;
using Boss11EditData = BossRecord<BossBattleEditDataBase, Boss11Attacks>;

struct Boss12Attacks {
    NumOfBulletAndFireRate Type1;
    TimeLife Type2;
    NumOfBulletAndFireRate Type3;
    SpeedBullet Type4;

    void Fields(Archive& archive) { archive("Type1", Type1)("Type2", Type2)("Type3", Type3)("Type4", Type4); }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss12Data = BossRecord<BossDataBase, Boss12Attacks>;
using Boss12EditData = BossRecord<BossBattleEditDataBase, Boss12Attacks>;

struct Boss13Attacks {
    NumOfBulletAndFireRate GiftAtk;
    NumOfBulletAndFireRate BallAoeAtk;
    NumberOfBullet SnowBallAndCandyAtk;
    float GunHp = 0;

    void Fields(Archive& archive) {
        archive("GiftAtk", GiftAtk)("BallAoeAtk", BallAoeAtk)("SnowBallAndCandyAtk", SnowBallAndCandyAtk)("GunHp",
                                                                                                          GunHp);
    }
    /// Refuses numbers that its attacks cannot run with.
    void Check(TableCheck& check) const;
};
using Boss13Data = BossRecord<BossDataBase, Boss13Attacks>;
using Boss13EditData = BossRecord<BossBattleEditDataBase, Boss13Attacks>;
