/*
 * Reads the rosters of ships and drones, fills in what a file may leave to be computed, and checks
 * the result. Both kinds go through the same templates: `ReadRow` reads the shared fields,
 * replaces the levels if curves are given and derives the benefits of each evolution, and
 * `CheckRoster` tests names, details and levels. The two roster types then add the checks that
 * hold for one kind only. The power and damage texts are also built here.
 */
#include "data/aircraft/aircraft_tables.h"

#include "data/check.h"
#include "data/curve.h"
#include "data/game_play_state.h"

namespace {

constexpr int CoinStep = 10;

/// How a file gives a craft's levels without listing them.
struct ShipCurves {
    Curve CombatPower, Coin, Gem;

    void Fields(Archive& archive) { archive("CombatPower", CombatPower)("Coin", Coin)("Gem", Gem); }

    // The values are matched to the fields by position, and all three are whole numbers, so
    // reordering `ShipLevelData` would mix them up without an error.
    ShipLevelData Row(int row) const {
        return {CombatPower.Whole(row, AircraftLevelCount), Coin.Whole(row, AircraftLevelCount, CoinStep),
                Gem.Whole(row, AircraftLevelCount)};
    }
};

// `Fields` and `Row` hide those of the base and are not virtual; `ReadRow` gets the right ones
// because it is given the exact curve type.
struct DroneCurves : ShipCurves {
    Curve FireRate, Dam, BulletSpeed;

    void Fields(Archive& archive) {
        ShipCurves::Fields(archive);
        archive("FireRate", FireRate)("Dam", Dam)("BulletSpeed", BulletSpeed);
    }

    DroneLevelData Row(int row) const {
        // The base's result fills the `ShipLevelData` part, and the three floats follow in the
        // order in which `DroneLevelData` declares them.
        return {ShipCurves::Row(row), FireRate.At(row, AircraftLevelCount), Dam.At(row, AircraftLevelCount),
                BulletSpeed.At(row, AircraftLevelCount)};
    }
};

template <class Curves, class Level>
void ReadRow(Archive& archive, AircraftRow<Level>& row) {
    archive("Id", row.Id)("Icon", row.Icon)("Icons", row.Icons)("ClassIcon", row.ClassIcon);
    archive("EvolveItemIcon", row.EvolveItemIcon)("Name", row.Name)("Description", row.Description);
    archive("BuyDescription", row.BuyDescription)("BulletDame", row.BulletDame)("Region", row.Region);
    archive("Event", row.Event)("GemPrice", row.GemPrice)("CoinPrice", row.CoinPrice)("VideoCount", row.VideoCount);
    archive("CombatPower", row.CombatPower)("LevelUnlock", row.LevelUnlock)("EvolveDatas", row.EvolveDatas);
    archive("Levels", row.Levels)("OldLevels", row.OldLevels);

    std::optional<Curves> curves;
    archive("Curves", curves);
    // Curves win over listed levels. Without the clearing, their 150 rows would land behind those
    // already there, such as the 20 that a ship's row starts with.
    if (curves) {
        row.Levels.clear();
        for (int level = 0; level < AircraftLevelCount; ++level)
            row.Levels.push_back(curves->Row(level));
    }

    // A file gives an evolution's prices; its benefits follow from its place in the list.
    for (int count = 0; AircraftEvolveData & rank : row.EvolveDatas)
        rank = {rank.MaxLvl, rank.ItemNum, rank.GemNum, count++, std::is_same_v<Level, ShipLevelData>};
}

// Shows what the next upgrade brings. With 150 levels, level 149 shows the power of 150 as the
// next one, and level 150 shows its own. A negative level, for a craft not owned, gives the
// description and base power instead.
template <class Level>
std::string PowerText(const AircraftRow<Level>& row, int level) {
    if (level < 0)
        return fmt::format("{}\nBase power: {}", row.Description, row.CombatPower);
    const bool top = level >= row.LevelCount();
    return fmt::format("\n{}: {}", top ? "Power" : "Next power", row.PowerAt(top ? level : level + 1));
}

template <class Rows>
int IndexByName(const Rows& rows, std::string_view name) {
    const auto found = std::ranges::find(rows, name, &AircraftDetails::Name);
    return found == rows.end() ? -1 : int(found - rows.begin());
}

void CheckDetails(TableCheck& check, const AircraftDetails& row, int index) {
    const std::string& name = row.Name;
    // Saves find a craft by its row's index, so a row that is moved or inserted shows up here.
    check.Expect(row.Id == index, "{}: Id is {}, but the row is number {}", name, row.Id, index);
    check.Expect(row.CombatPower > 0, "{}: CombatPower must be above 0", name);
    // The first craft is given by the loading of the save, not by campaign progress.
    if (index == 0)
        check.Expect(row.LevelUnlock == -1, "{}: the first craft is always owned, so LevelUnlock must be -1", name);
    check.Expect(row.LevelUnlock >= -1 && row.LevelUnlock <= CampaignLevelCount,
                 "{}: LevelUnlock lies outside the campaign", name);
    if (row.Event == SpecialEvent::None && row.VideoCount > 0)
        check.Expect(row.CoinPrice > 0 && row.GemPrice > 0, "{}: a craft for sale needs both prices", name);

    check.ExpectRows(name + ": Icons", row.Icons, AircraftRankCount);
    for (const SpritePath& icon : row.Icons)
        check.ExpectSprite(icon);
    for (const SpritePath& icon : {row.Icon, row.ClassIcon, row.EvolveItemIcon})
        check.ExpectSprite(icon);

    // One row fewer than there are ranks, since nothing leads out of the last one.
    check.ExpectRows(name + ": EvolveDatas", row.EvolveDatas, AircraftRankCount - 1);
    // Each cap must exceed the one before: 30, 60, 90, 120 passes, while a second 30 fails.
    // `MatchOldPower` stops at the first cap not passed, so it needs this order.
    for (int cap = 0; const AircraftEvolveData& rank : row.EvolveDatas) {
        check.Expect(rank.MaxLvl > cap && rank.MaxLvl < AircraftLevelCount, "{}: MaxLvl must rise, and stay below {}",
                     name, AircraftLevelCount);
        check.Expect(rank.ItemNum > 0 && rank.GemNum > 0, "{}: an evolution must cost parts and gems", name);
        cap = rank.MaxLvl;
    }
}

template <class Rows>
void CheckRoster(TableCheck& check, const Rows& rows) {
    for (int index = 0; const auto& row : rows) {
        // The search returns the first row of a name, so a repeated name yields an earlier index
        // and fails.
        check.Expect(!row.Name.empty() && IndexByName(rows, row.Name) == index, "row {} needs a name of its own",
                     index);
        CheckDetails(check, row, index++);
        check.ExpectRows(row.Name + ": Levels", row.Levels, AircraftLevelCount);
        // `Levels[level]` holds the power of level + 1 and the prices of the step to it, while
        // `PowerAt(level)` reads the row before. The prices in row 0 are therefore not checked.
        for (int level = 1; level < row.LevelCount(); ++level) {
            const ShipLevelData& next = row.Levels[level];
            if (!check.Expect(next.CombatPower > row.PowerAt(level) && next.Coin > 0 && next.Gem > 0,
                              "{}: the step from level {} must add power and have both prices", row.Name, level))
                break;
        }
    }
}

} // namespace

AircraftEvolveData::AircraftEvolveData(int maxLvl, int itemNum, int gemNum)
    : MaxLvl(maxLvl), ItemNum(itemNum), GemNum(gemNum) {}

// Evolutions all raise the level cap and the stars, and a ship's numbers 1, 2 and 3 add a new
// bullet, a new super and a longer super in turn. Number 0 has no extra. A ship's number past 3
// has no entry in the list, and its benefits stay empty.
AircraftEvolveData::AircraftEvolveData(int maxLvl, int itemNum, int gemNum, int count, bool isShip)
    : AircraftEvolveData(maxLvl, itemNum, gemNum) {
    using enum EvolveInforType;
    constexpr std::array ShipExtras{ChangeBullet, ChangeSuper, UpSuperDur};
    // Number 0 is let through by itself, because its index of -1 would fail the range test.
    if (isShip && count != 0 && !HasIndex(ShipExtras, count - 1))
        return;
    EvolveInfor = {{UpMaxLvl}, {UpStar}};
    if (isShip && count > 0)
        EvolveInfor.push_back({ShipExtras[count - 1]});
}

// The benefits are not read, since `ReadRow` rebuilds them from the place in the list.
void AircraftEvolveData::Fields(Archive& archive) {
    archive("MaxLvl", MaxLvl)("ItemNum", ItemNum)("GemNum", GemNum);
}

void ShipLevelData::Fields(Archive& archive) {
    archive("CombatPower", CombatPower)("Coin", Coin)("Gem", Gem);
}

void DroneLevelData::Fields(Archive& archive) {
    archive("FireRate", FireRate)("Dam", Dam)("BulletSpeed", BulletSpeed);
    ShipLevelData::Fields(archive);
}

// Starting values for a row before its fields are read: 20 blank levels and two prices.
ShipUpgradeData::ShipUpgradeData() {
    Levels.resize(20);
    GemPrice = 5;
    CoinPrice = 100;
}

std::string ShipUpgradeData::ToString(int level) const {
    return PowerText(*this, level);
}

void ShipUpgradeData::Fields(Archive& archive) {
    archive("Star", Star);
    ReadRow<ShipCurves>(archive, *this);
}

// Speaks of power only in the game type that counts it, and otherwise of damage, as a hundredfold:
// 0.25 reads "25".
std::string DroneUpgradeData::ToString(int level) const {
    if (GamePlayState::Instance().TypeGame == TypeGame::CombatPower)
        return PowerText(*this, level);
    if (level < 0 || Levels.empty())
        return fmt::format("{}\nBase damage: {:.7g}", Description, BulletDame * 100);
    // Row `level` belongs to the next level, so level 149 of 150 reads the last row as "Next
    // damage". At 150 the index is held to that same row, now labelled "Damage".
    return fmt::format("\n{}: {:.7g}", level < LevelCount() ? "Next damage" : "Damage",
                       Levels[std::min(level, LevelCount() - 1)].Dam * 100);
}

void DroneUpgradeData::Fields(Archive& archive) {
    archive("NumberStar", NumberStar);
    ReadRow<DroneCurves>(archive, *this);
}

int ShipsUpgradeData::GetIndex(std::string_view name) const {
    return IndexByName(Ships, name);
}

void ShipsUpgradeData::Fields(Archive& archive) {
    archive("Ships", Ships);
}

void ShipsUpgradeData::Check(TableCheck& check) const {
    CheckRoster(check, Ships);
    // The index is tested first, so a roster that is too short is reported instead of being read
    // past its end. This also rules out an empty list of ships.
    check.Expect(HasIndex(Ships, HalloweenShipIndex) && Ships[HalloweenShipIndex].Event == SpecialEvent::Halloween,
                 "row {} must be the Halloween ship", HalloweenShipIndex);
    for (const ShipUpgradeData& ship : Ships) {
        check.Expect(ship.BulletDame > 0, "{}: BulletDame must be above 0", ship.Name);
        check.Expect(ship.Star >= 1 && ship.Star <= 5, "{}: Star must be 1 to 5", ship.Name);
    }
}

int DronesUpgradeData::GetIndex(std::string_view name) const {
    return IndexByName(Drones, name);
}

void DronesUpgradeData::Fields(Archive& archive) {
    archive("Drones", Drones);
}

void DronesUpgradeData::Check(TableCheck& check) const {
    check.Expect(!Drones.empty(), "there must be a first drone");
    CheckRoster(check, Drones);
    for (const DroneUpgradeData& drone : Drones) {
        // A drone starts with 0 stars, so one whose file gives none fails here, whereas a ship
        // starts with 1.
        check.Expect(drone.NumberStar >= 1 && drone.NumberStar <= 5, "{}: NumberStar must be 1 to 5", drone.Name);
        check.Expect(std::ranges::all_of(drone.Levels, [](const auto& level) { return level.FireRate > 0; }),
                     "{}: FireRate must be above 0", drone.Name);
    }
}
