// The numbers behind one attack of a boss. Each record is named after what it holds; what a count or a time means is up
// to the attack that reads it.
#pragma once

#include "engine/core/archive.h"

// The root of the records below. `Fields` is not virtual: each record hides its base's version and
// calls it first, so a record has to be read through its own type, or the fields it adds are left
// out.
struct SpeedBullet {
    /// World units a second.
    float SpeedOfBullet = 0;

    void Fields(Archive& archive) { archive("SpeedOfBullet", SpeedOfBullet); }
};

struct FireRate : SpeedBullet {
    /// Seconds between the shots or volleys of one attack.
    float FireOfRate = 0;

    void Fields(Archive& archive) {
        SpeedBullet::Fields(archive);
        archive("FireOfRate", FireOfRate);
    }
};

// Has no time between shots; `NumOfBulletAndFireRate` is the record with both.
struct NumberOfBullet : SpeedBullet {
    int NumOfBullet = 0;

    void Fields(Archive& archive) {
        SpeedBullet::Fields(archive);
        archive("NumOfBullet", NumOfBullet);
    }
};

// Holds how long the attack fires but not how often; `TimeFireAndFireRate` adds the interval.
struct TimeFire : SpeedBullet {
    /// Seconds for which the attack keeps firing.
    float TimeOfFire = 0;

    void Fields(Archive& archive) {
        SpeedBullet::Fields(archive);
        archive("TimeOfFire", TimeOfFire);
    }
};

struct TimeLife : SpeedBullet {
    /// Seconds for which a laser or a shot lives.
    float TimeOfLife = 0;

    void Fields(Archive& archive) {
        SpeedBullet::Fields(archive);
        archive("TimeOfLife", TimeOfLife);
    }
};

// A count of lines and a count for each line: 3 lines of 5 bullets are stored as 3 and 5, not as a
// total of 15.
struct LineTypeNumberLineAndNumOfBulletInALine : SpeedBullet {
    int NumOfLine = 0;
    int NumOfBulletInALine = 0;

    void Fields(Archive& archive) {
        SpeedBullet::Fields(archive);
        archive("NumOfLine", NumOfLine)("NumOfBulletInALine", NumOfBulletInALine);
    }
};

// Despite its name it has no `FireOfRate`, because it builds on `SpeedBullet`.
// `NumOfLineTimeFireAndFireRate` has the same fields and the interval as well.
struct LineTypeTimeFireAndFireRate : SpeedBullet {
    int NumOfLine = 0;
    float TimeOfFire = 0;

    void Fields(Archive& archive) {
        SpeedBullet::Fields(archive);
        archive("NumOfLine", NumOfLine)("TimeOfFire", TimeOfFire);
    }
};

// The bullet count comes from the base, so only the lifetime is added.
struct TimeLifeAndNumOfBullet : NumberOfBullet {
    float TimeOfLife = 0;

    void Fields(Archive& archive) {
        NumberOfBullet::Fields(archive);
        archive("TimeOfLife", TimeOfLife);
    }
};

// Declares its own `NumOfBullet` on top of `FireRate`. Deriving from `NumberOfBullet` as well
// would bring in a second `SpeedOfBullet` and make the name ambiguous.
struct NumOfBulletAndFireRate : FireRate {
    int NumOfBullet = 0;

    void Fields(Archive& archive) {
        FireRate::Fields(archive);
        archive("NumOfBullet", NumOfBullet);
    }
};

struct TimeFireAndFireRate : FireRate {
    float TimeOfFire = 0;

    void Fields(Archive& archive) {
        FireRate::Fields(archive);
        archive("TimeOfFire", TimeOfFire);
    }
};

// Not related to `TimeLife` by type, so code written for that record does not accept this one.
struct TimeLifeAndFireRate : FireRate {
    float TimeOfLife = 0;

    void Fields(Archive& archive) {
        FireRate::Fields(archive);
        archive("TimeOfLife", TimeOfLife);
    }
};

struct NumOfLineTimeFireAndFireRate : FireRate {
    int NumOfLine = 0;
    float TimeOfFire = 0;

    void Fields(Archive& archive) {
        FireRate::Fields(archive);
        archive("NumOfLine", NumOfLine)("TimeOfFire", TimeOfFire);
    }
};

// The second count is for one circle, so 2 circles of 12 are stored as 2 and 12.
struct CircleTypeNumberCircleAndNumOfBulletInACircleAndFireRate : FireRate {
    int NumOfCircle = 0;
    int NumOfBulletInACircle = 0;

    void Fields(Archive& archive) {
        FireRate::Fields(archive);
        archive("NumOfCircle", NumOfCircle)("NumOfBulletInACircle", NumOfBulletInACircle);
    }
};

// The line record from above with the interval added, again with the second count for a single
// line.
struct LineTypeNumberLineAndNumOfBulletInALineAndFireRate : FireRate {
    int NumOfLine = 0;
    int NumOfBulletInALine = 0;

    void Fields(Archive& archive) {
        FireRate::Fields(archive);
        archive("NumOfLine", NumOfLine)("NumOfBulletInALine", NumOfBulletInALine);
    }
};

// Repeats the two line counts instead of deriving from the record above, so a field added there
// does not appear here.
struct LineTypeNumberLineAndNumOfBulletInALineAndFireRateBoss10 : FireRate {
    int NumOfLine = 0;
    int NumOfBulletInALine = 0;
    float AngleFire = 0;
    float BulletTight = 0;

    void Fields(Archive& archive) {
        FireRate::Fields(archive);
        archive("NumOfLine", NumOfLine)("NumOfBulletInALine", NumOfBulletInALine)("AngleFire", AngleFire)("BulletTight",
                                                                                                          BulletTight);
    }
};

// Two separate firing times that share one speed and one interval.
struct TimeFireAllowAndReverseClockAndFireRate : FireRate {
    float TimeOfFireAllow = 0;
    float TimeOfFireReverse = 0;

    void Fields(Archive& archive) {
        FireRate::Fields(archive);
        archive("TimeOfFireAllow", TimeOfFireAllow)("TimeOfFireReverse", TimeOfFireReverse);
    }
};

// The deepest chain: speed, interval and firing time are read by the bases in that order, then the
// two line counts.
struct LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire : TimeFireAndFireRate {
    int NumOfLine = 0;
    int NumOfBulletInALine = 0;

    void Fields(Archive& archive) {
        TimeFireAndFireRate::Fields(archive);
        archive("NumOfLine", NumOfLine)("NumOfBulletInALine", NumOfBulletInALine);
    }
};
