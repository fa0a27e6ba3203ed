// What a weapon fires at each rank and bullet level. The 5 by 11 rows are computed from a short file in
// assets/data/Patterns/ (see docs/content.md).
#pragma once

#include "engine/render/sprite.h"

inline constexpr int MaxBulletLevel = 10;
/// Rows 0 to 9 are the bullet levels.
inline constexpr int SuperRow = MaxBulletLevel;

/// One bullet of a volley.
struct BulletPositionInfor {
    /// From the muzzle.
    Vec2 Offset;
    /// From straight up, to the left.
    float Angle = 0;
    float DamScale = 1;
    float SizeScale = 1;
    float SpeedBullet = 0;
    /// Without one the bullet has its template's picture.
    SpriteRef BulletIcon;
};

struct BulletLevelPositionInfor {
    std::vector<BulletPositionInfor> Infors;
    /// Seconds until the next volley.
    float FireRate = 0.2f;
};

struct BulletLevelByRank {
    explicit BulletLevelByRank(int rows = 0) : LvlPosInfors(rows) {}

    std::vector<BulletLevelPositionInfor> LvlPosInfors;
    bool IsChangeSuper = false;
    bool IsChangeBulletStyle = false;
    float SuperTime = 0;
};

struct BulletLevelsPositionData {
    std::vector<BulletLevelByRank> BulletLvlByRank;

    void Fields(Archive& archive);
};

/// For the weapon with two kinds of shot.
struct BulletLevelsPosition2TypeData : BulletLevelsPositionData {
    std::vector<BulletLevelByRank> BulletLvlByRank2Type;

    void Fields(Archive& archive);
};
