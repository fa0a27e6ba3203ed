// The limits of each boss's tuning: the counts, rates and times that its attacks loop on or divide by.
#include "data/bosses/boss_info_data.h"
#include "data/check.h"

namespace {

/// A count or a time that must be above 0 for its attack to run at all.
bool Positive(TableCheck& check, std::string_view name, float value) {
    return check.Expect(value > 0, "{} must be above 0, not {}", name, value);
}

template <class Record>
void CheckRecords(TableCheck& check, const std::vector<const Record*>& records) {
    for (std::size_t key = 1; key <= records.size(); ++key) {
        const Record* record = records[key - 1];
        if (!record)
            continue;
        check.Expect(record->Key == int(key), "Boss{} has the Key {}", key, record->Key);
        check.Expect(record->FireRate >= 0, "Boss{}: FireRate must not be below 0", key);
    }
}

} // namespace

void BossInfoData::Check(TableCheck& check) const {
    std::vector<const BossDataBase*> records;
    for (int key = 1; key <= 13; ++key)
        records.push_back(Find(key));
    CheckRecords(check, records);
    Boss1Data.Check(check);
    Boss2Data.Check(check);
    Boss3Data.Check(check);
    Boss4Data.Check(check);
    Boss5Data.Check(check);
    Boss6Data.Check(check);
    Boss7Data.Check(check);
    Boss8Data.Check(check);
    Boss9Data.Check(check);
    Boss10Data.Check(check);
    Boss11Data.Check(check);
    Boss12Data.Check(check);
    Boss13Data.Check(check);
}

void BossBattleEditData::Check(TableCheck& check) const {
    std::vector<const BossBattleEditDataBase*> records;
    for (int key = 1; key <= 13; ++key)
        records.push_back(Find(key));
    CheckRecords(check, records);
    for (const BossBattleEditDataBase* record : records)
        if (record)
            check.Expect(record->IncsHealthPoint >= 0, "Boss{}: IncsHealthPoint must not be below 0", record->Key);
    Boss1EData.Check(check);
    Boss2EData.Check(check);
    Boss3EData.Check(check);
    Boss4EData.Check(check);
    Boss5EData.Check(check);
    Boss6EData.Check(check);
    Boss7EData.Check(check);
    Boss8EData.Check(check);
    Boss9EData.Check(check);
    Boss10EData.Check(check);
    Boss11EData.Check(check);
    Boss13EData.Check(check);
}

// Boss 1
void Boss1Attacks::Check(TableCheck& check) const {
    // A bullet that stands still never leaves the field.
    check.Expect(Type1.NumOfBullet >= 0, "Boss1: Type1.NumOfBullet must not be below 0");
    Positive(check, "Boss1: Type1.SpeedOfBullet", Type1.SpeedOfBullet);
    Positive(check, "Boss1: Type2.SpeedOfBullet", Type2.SpeedOfBullet);
}

// Boss 2
void Boss2Attacks::Check(TableCheck& check) const {
    // Its spray spends a budget of seconds a shot at a time, so a rate of 0 would never end it.
    Positive(check, "Boss2: Type1.FireOfRate", Type1.FireOfRate);
    Positive(check, "Boss2: Type1.SpeedOfBullet", Type1.SpeedOfBullet);
    check.Expect(Type1.TimeOfFire >= 0, "Boss2: Type1.TimeOfFire must not be below 0");
    check.Expect(Type2TimeLifeLazer >= 0 && Type3TimeLifeLazer >= 0, "Boss2: a laser's life must not be below 0");
}

// Boss 3
void Boss3Attacks::Check(TableCheck& check) const {
    check.Expect(Type1.NumOfBullet >= 0, "Boss3: Type1.NumOfBullet must not be below 0");
    check.Expect(Type2.NumOfCircle >= 0, "Boss3: Type2.NumOfCircle must not be below 0");
    check.Expect(Type2.NumOfBulletInACircle >= 0, "Boss3: Type2.NumOfBulletInACircle must not be below 0");
    check.Expect(Type3.NumOfBullet >= 0, "Boss3: Type3.NumOfBullet must not be below 0");
    Positive(check, "Boss3: Type1.SpeedOfBullet", Type1.SpeedOfBullet);
    Positive(check, "Boss3: Type2.SpeedOfBullet", Type2.SpeedOfBullet);
    Positive(check, "Boss3: Type3.SpeedOfBullet", Type3.SpeedOfBullet);
}

// Boss 4
void Boss4Attacks::Check(TableCheck& check) const {
    // The streams' budget is spent by their rate, and the fans' width is shared among their bullets.
    Positive(check, "Boss4: Type1.FireOfRate", Type1.FireOfRate);
    Positive(check, "Boss4: Type2.NumOfLine", float(Type2.NumOfLine));
    check.Expect(Type2.NumOfBulletInALine >= 0, "Boss4: Type2.NumOfBulletInALine must not be below 0");
    Positive(check, "Boss4: Type1.SpeedOfBullet", Type1.SpeedOfBullet);
    Positive(check, "Boss4: Type2.SpeedOfBullet", Type2.SpeedOfBullet);
    Positive(check, "Boss4: Type3.SpeedOfBullet", Type3.SpeedOfBullet);
}

// Boss 5
// Each fan's step, and each burst's spacing and fan width, are divided by its count.
void Boss5Attacks::Check(TableCheck& check) const {
    Positive(check, "Boss5: Type1.NumOfLine", float(Type1.NumOfLine));
    Positive(check, "Boss5: Type1.NumOfBulletInALine", float(Type1.NumOfBulletInALine));
    Positive(check, "Boss5: Type1.SpeedOfBullet", Type1.SpeedOfBullet);
    check.Expect(Type1.FireOfRate >= 0, "Boss5: Type1.FireOfRate must not be below 0");
    Positive(check, "Boss5: Type2.NumOfLine", float(Type2.NumOfLine));
    Positive(check, "Boss5: Type2.NumOfBulletInALine", float(Type2.NumOfBulletInALine));
    Positive(check, "Boss5: Type2.SpeedOfBullet", Type2.SpeedOfBullet);
    check.Expect(Type2.FireOfRate >= 0, "Boss5: Type2.FireOfRate must not be below 0");
    Positive(check, "Boss5: Type3.NumOfLine", float(Type3.NumOfLine));
    Positive(check, "Boss5: Type3.NumOfBulletInALine", float(Type3.NumOfBulletInALine));
    check.Expect(Type3.SpeedOfBullet >= 0, "Boss5: Type3.SpeedOfBullet must not be below 0");
}

// Boss 6
// The stream fires until its budget runs out, and the volleys and the scissors are their time over their rate.
void Boss6Attacks::Check(TableCheck& check) const {
    Positive(check, "Boss6: Type1.FireOfRate", Type1.FireOfRate);
    Positive(check, "Boss6: Type1.SpeedOfBullet", Type1.SpeedOfBullet);
    check.Expect(Type1.TimeOfFire >= 0, "Boss6: Type1.TimeOfFire must not be below 0");
    Positive(check, "Boss6: Type2.FireOfRate", Type2.FireOfRate);
    Positive(check, "Boss6: Type2.NumOfLine", float(Type2.NumOfLine));
    Positive(check, "Boss6: Type2.SpeedOfBullet", Type2.SpeedOfBullet);
    check.Expect(Type2.TimeOfFire >= 0, "Boss6: Type2.TimeOfFire must not be below 0");
    Positive(check, "Boss6: Type3.FireOfRate", Type3.FireOfRate);
    Positive(check, "Boss6: Type3.SpeedOfBullet", Type3.SpeedOfBullet);
    check.Expect(Type3.TimeOfFire >= 0, "Boss6: Type3.TimeOfFire must not be below 0");
}

// Boss 7
void Boss7Attacks::Check(TableCheck& check) const {
    // Its aimed pairs go on while their time lasts, and only the fire rate moves it on.
    Positive(check, "Boss7: Type3.FireOfRate", Type3.FireOfRate);
    for (const auto& [name, speed] : {std::pair{"Type1", Type1.SpeedOfBullet},
                                      {"Type2", Type2.SpeedOfBullet},
                                      {"Type3", Type3.SpeedOfBullet},
                                      {"Type4", Type4.SpeedOfBullet}})
        Positive(check, fmt::format("Boss7: {}.SpeedOfBullet", name), speed);
}

// Boss 8
void Boss8Attacks::Check(TableCheck& check) const {
    // Its fans divide a right angle by their count, and its rings come once a fire rate for the whole time.
    Positive(check, "Boss8: Type2.NumOfBulletInALine", float(Type2.NumOfBulletInALine));
    Positive(check, "Boss8: Type3.FireOfRate", Type3.FireOfRate);
    for (const auto& [name, speed] :
         {std::pair{"Type1", Type1.SpeedOfBullet}, {"Type2", Type2.SpeedOfBullet}, {"Type3", Type3.SpeedOfBullet}})
        Positive(check, fmt::format("Boss8: {}.SpeedOfBullet", name), speed);
}

// Boss 9
void Boss9Attacks::Check(TableCheck& check) const {
    // The spray spends its budget by its rate, so a rate of 0 would never end it.
    Positive(check, "Boss9: Type1.FireOfRate", Type1.FireOfRate);
    check.Expect(Type2.NumOfLine >= 0 && Type2.NumOfBulletInALine >= 0, "Boss9: Type2's counts must not be below 0");
    check.Expect(Type3.NumOfLine >= 0 && Type3.NumOfBulletInALine >= 0, "Boss9: Type3's counts must not be below 0");
    Positive(check, "Boss9: Type1.SpeedOfBullet", Type1.SpeedOfBullet);
    Positive(check, "Boss9: Type2.SpeedOfBullet", Type2.SpeedOfBullet);
    Positive(check, "Boss9: Type3.SpeedOfBullet", Type3.SpeedOfBullet);
}

// Boss 10
void Boss10Attacks::Check(TableCheck& check) const {
    check.Expect(Type1.NumOfBullet >= 0, "Boss10: Type1.NumOfBullet must not be below 0");
    check.Expect(Type2.NumOfLine >= 0 && Type2.NumOfBulletInALine >= 0, "Boss10: Type2's counts must not be below 0");
    // The cross turns for as long as its times last, counted in steps of its rate.
    Positive(check, "Boss10: Type3.FireOfRate", Type3.FireOfRate);
    Positive(check, "Boss10: Type1.SpeedOfBullet", Type1.SpeedOfBullet);
    Positive(check, "Boss10: Type2.SpeedOfBullet", Type2.SpeedOfBullet);
    Positive(check, "Boss10: Type3.SpeedOfBullet", Type3.SpeedOfBullet);
}

// Boss 11
void Boss11Attacks::Check(TableCheck& check) const {
    check.Expect(Type1.NumOfBullet >= 0, "Boss11: Type1.NumOfBullet must not be below 0");
    Positive(check, "Boss11: Type1.SpeedOfBullet", Type1.SpeedOfBullet);
}

// Boss 12: its file authors all that it reads, and refuses what it can't run with.
void Boss12Attacks::Check(TableCheck& /*check*/) const {}

// Boss 13
void Boss13Attacks::Check(TableCheck& check) const {
    // What stands still never leaves the field, and a bauble that stands still never bursts.
    Positive(check, "Boss13: GiftAtk.SpeedOfBullet", GiftAtk.SpeedOfBullet);
    Positive(check, "Boss13: BallAoeAtk.SpeedOfBullet", BallAoeAtk.SpeedOfBullet);
    Positive(check, "Boss13: SnowBallAndCandyAtk.SpeedOfBullet", SnowBallAndCandyAtk.SpeedOfBullet);
    check.Expect(GiftAtk.NumOfBullet >= 0, "Boss13: GiftAtk.NumOfBullet must not be below 0");
    check.Expect(SnowBallAndCandyAtk.NumOfBullet >= 0, "Boss13: SnowBallAndCandyAtk.NumOfBullet must not be below 0");
    check.Expect(GiftAtk.FireOfRate >= 0 && BallAoeAtk.FireOfRate >= 0, "Boss13: a FireOfRate must not be below 0");
    Positive(check, "Boss13: GunHp", GunHp);
}
