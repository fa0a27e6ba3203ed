#include "player/weapons/bullets/patterns.h"

#include "data/aircraft/aircraft_tables.h"

namespace {

/// What all weapons share, so that no ship's levels or ranks are worth more than another's.
struct WeaponCurves {
    /// Damage a second, in multiples of the ship's bullet damage.
    std::array<float, SuperRow + 1> DamageByRow{};
    std::array<float, AircraftRankCount> DamageByRank{}, SuperTimeByRank{};

    void Fields(Archive& archive) {
        archive("DamageByRow", DamageByRow)("DamageByRank", DamageByRank)("SuperTimeByRank", SuperTimeByRank);
    }
};

struct Volley {
    float FireRate = 0.2f;
    float Size = 1;
    /// Multiplies the row's share of damage.
    float Power = 1;
    /// Each is x, y and an angle outwards. One that is off the middle has a twin on the other side.
    std::vector<std::array<float, 3>> Guns;

    void Fields(Archive& archive) {
        archive("FireRate", FireRate)("Size", Size)("Power", Power)("Guns", Guns);
        if (FireRate <= 0 || Guns.empty())
            archive.Fail("a volley needs Guns, and a FireRate above 0");
    }
};

struct PatternFile {
    float Speed = 14;
    /// Multiplies all damage: less for a weapon that pierces or never misses, more for one that scatters.
    float Power = 1, EvolvedPower = 0;
    SpriteRef Picture, EvolvedPicture, SuperPicture;
    std::vector<Volley> Levels;
    Volley Super, ChangedSuper;

    void Fields(Archive& archive) {
        archive("Speed", Speed)("Power", Power)("EvolvedPower", EvolvedPower);
        archive("Picture", Picture)("EvolvedPicture", EvolvedPicture)("SuperPicture", SuperPicture);
        archive("Levels", Levels)("Super", Super)("ChangedSuper", ChangedSuper);
        if (Levels.size() != MaxBulletLevel || Super.Guns.empty())
            archive.Fail("a pattern needs 10 Levels and a Super");
    }

    BulletLevelPositionInfor Row(const Volley& volley, float damagePerSecond, const SpriteRef& picture) const {
        BulletLevelPositionInfor row{.FireRate = volley.FireRate};
        for (const auto [x, y, outwards] : volley.Guns) {
            row.Infors.push_back({{x, y}, -outwards, 1, volley.Size, Speed, picture});
            if (x != 0 || outwards != 0)
                row.Infors.push_back({{-x, y}, outwards, 1, volley.Size, Speed, picture});
        }
        for (BulletPositionInfor& bullet : row.Infors)
            bullet.DamScale = damagePerSecond * volley.Power * volley.FireRate / float(row.Infors.size());
        return row;
    }

    std::vector<BulletLevelByRank> Expand() const {
        const auto curves = Assets::Get<WeaponCurves>("WeaponCurves");
        std::vector<BulletLevelByRank> ranks(AircraftRankCount);
        for (int index = 0; index < AircraftRankCount; ++index) {
            BulletLevelByRank& rank = ranks[index];
            rank.IsChangeBulletStyle = Brought(EvolveInforType::ChangeBullet, index);
            rank.IsChangeSuper = Brought(EvolveInforType::ChangeSuper, index);
            rank.SuperTime = curves->SuperTimeByRank[index];

            const bool evolved = rank.IsChangeBulletStyle;
            const float power = curves->DamageByRank[index] * (evolved && EvolvedPower > 0 ? EvolvedPower : Power);
            const SpriteRef& picture = evolved && EvolvedPicture ? EvolvedPicture : Picture;
            for (int row = 0; row < SuperRow; ++row)
                rank.LvlPosInfors.push_back(Row(Levels[row], power * curves->DamageByRow[row], picture));
            rank.LvlPosInfors.push_back(Row(rank.IsChangeSuper && !ChangedSuper.Guns.empty() ? ChangedSuper : Super,
                                            power * curves->DamageByRow[SuperRow],
                                            rank.IsChangeSuper && SuperPicture ? SuperPicture : picture));
        }
        return ranks;
    }

    /// Whether one of the evolutions up to this rank promises the benefit.
    static bool Brought(EvolveInforType benefit, int rankIndex) {
        for (int evolution = 0; evolution < rankIndex; ++evolution)
            if (std::ranges::count(AircraftEvolveData(0, 0, 0, evolution, true).EvolveInfor, benefit,
                                   &AircraftEvolveInfor::Type) > 0)
                return true;
        return false;
    }
};

} // namespace

void BulletLevelsPositionData::Fields(Archive& archive) {
    PatternFile file;
    file.Fields(archive);
    BulletLvlByRank = file.Expand();
}

void BulletLevelsPosition2TypeData::Fields(Archive& archive) {
    BulletLevelsPositionData::Fields(archive);
    std::optional<PatternFile> second;
    archive("Second", second);
    if (second)
        BulletLvlByRank2Type = second->Expand();
}
