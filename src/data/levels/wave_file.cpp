/*
 * Reads one wave of a level and rejects values that don't fit together. `Transfer` takes the kind
 * of wave first, and that decides which function reads the remaining keys. In an enemy wave each
 * flight is turned into cells, which go into both the enemy grid and the wave's paths. Flights
 * must be placed before items are read, because the item limits count the cells of the paths.
 */
#include "data/levels/wave_file.h"

#include "data/levels/libraries.h"
#include "data/tables/enemies_data.h"

#include <fmt/core.h>

namespace {

/// Enemies of one kind on one path: a group of the formation, or in a wave without one simply a number of them.
struct Flight {
    // Counted from 1 here, while the grid holds rows from 0: `AddFlight` turns 1 into 0.
    int Enemy = 0;
    // One letter of the formation, used only in a wave that has one. `Count` serves the others.
    std::string Group;
    int Count = 0;
    /// Half of them fly the path's mirror image.
    bool Mirrored = false;
    PathInfor Path;

    void Fields(Archive& archive) {
        std::string name;
        archive("Enemy", Enemy)("Group", Group)("Count", Count)("Mirrored", Mirrored)("Path", name);
        archive("DelayTime", Path.DelayTime)("Distance", Path.Distance)("MoveSpeed", Path.MoveSpeed);
        archive("Offset", Path.Offset)("FlipX", Path.FlipX);

        Path.Index = PathLibrary::Instance()->IndexOf(name);
        if (Path.Index < 0)
            archive.Fail("Path", fmt::format("there is no path \"{}\"", name));
        // The rows past the wave enemies are the bosses' and their parts', which have no template of their own.
        if (Enemy < 1 || Enemy > EnemiesData::WaveEnemyCount)
            archive.Fail("Enemy", fmt::format("there is no enemy {}: wave enemies are 1 to {}", Enemy,
                                              EnemiesData::WaveEnemyCount));
        if (Path.MoveSpeed <= 0)
            archive.Fail("MoveSpeed", "must be above 0");
    }
};

// Loose flights fill the grid row by row without gaps, so the number of cells in use is also the
// index of the first free one. After 9 cells, a count of 3 gives (1, 2), (1, 3) and (1, 4). A full
// grid cuts the list short, which the caller notices by its size.
std::vector<Cell> NextFreeCells(const WaveData& wave, int count) {
    std::vector<Cell> cells;
    for (int i = wave.CellCount(); std::ssize(cells) < count && i < GridSize * GridSize; ++i)
        cells.push_back({i / GridSize, i % GridSize});
    return cells;
}

// Works on its own copy. The sideways offset changes sign with the flip, and a path that was
// flipped already becomes a plain one.
PathInfor MirrorImage(PathInfor path) {
    path.FlipX = !path.FlipX;
    path.Offset.x = -path.Offset.x;
    return path;
}

void AddFlight(WaveData& wave, const Flight& flight, const std::vector<Cell>& cells) {
    PathInfor plain = flight.Path, mirrored = MirrorImage(flight.Path);
    for (const Cell cell : cells) {
        wave.Enemies[cell.Row].Rows[cell.Coll].EnemyId = flight.Enemy - 1;
        const bool onTheRight = cell.Coll > GridSize / 2, inTheMiddle = cell.Coll == GridSize / 2;
        // Gives the cell to the shorter list, the plain one on a tie: five loose enemies split
        // into three plain and two mirrored.
        const bool mirrorsTurn = mirrored.Cells.size() < plain.Cells.size();
        // In a formation the right half takes the mirrored path and the left half the plain one,
        // while the middle column goes by turn. A single full row puts columns 0 to 2 on the plain
        // path and 3 to 6 on the mirrored one.
        const bool mirror = flight.Mirrored && (wave.IsTeam && !inTheMiddle ? onTheRight : mirrorsTurn);
        (mirror ? mirrored : plain).Cells.push_back(cell);
    }
    for (PathInfor* path : {&plain, &mirrored}) {
        // On a flipped path each row fills from the right, so that two halves arrive alike.
        if (path->FlipX)
            std::sort(path->Cells.begin(), path->Cells.end(),
                      [](Cell a, Cell b) { return a.Row != b.Row ? a.Row < b.Row : a.Coll > b.Coll; });
        // A flight that is not mirrored leaves `mirrored` empty, and an empty list adds no path.
        if (!path->Cells.empty())
            wave.Paths.push_back(std::move(*path));
    }
}

void ReadFlights(Archive& archive, WaveData& wave) {
    Formation formation;
    std::vector<Flight> flights;
    archive("Formation", formation)("Flights", flights);
    // Set before the loop, where it decides how a flight gets its cells.
    wave.IsTeam = !formation.Rows.empty();
    if (flights.empty())
        archive.Fail("Flights", "an enemy wave needs at least one");

    for (std::size_t i = 0; i < flights.size(); ++i) {
        const Flight& flight = flights[i];
        const std::string place = fmt::format("Flights[{}]", i);
        const std::vector<Cell> cells =
            wave.IsTeam ? formation.CellsOf(flight.Group[0]) : NextFreeCells(wave, flight.Count);
        if (wave.IsTeam && (cells.empty() || flight.Group.size() != 1))
            archive.Fail(place, fmt::format("the formation has no group \"{}\"", flight.Group));
        // One cell is enough to look at, as a flight fills its whole group at once.
        if (wave.IsTeam && wave.EnemyAt(cells[0]) >= 0)
            archive.Fail(place, fmt::format("group \"{}\" has a flight already", flight.Group));
        // Fewer cells than asked for means that the grid ran out.
        if (!wave.IsTeam && (cells.empty() || std::ssize(cells) < flight.Count))
            archive.Fail(place, "needs a Count of at least 1, and a wave holds at most 49");
        AddFlight(wave, flight, cells);
    }
}

void ReadItems(Archive& archive, WaveData& wave) {
    std::vector<ItemType> items;
    int& among = wave.Items.NumEnemiesCanHaveItem;
    archive("Items", items)("NumEnemiesCanHaveItem", among);
    if (among < 0 || among > wave.CellCount())
        archive.Fail("NumEnemiesCanHaveItem", "must lie within the number of enemies");
    // With 10 enemies, a limit of 4 allows four items, and 0 allows ten.
    if (std::ssize(items) > (among > 0 ? among : wave.CellCount()))
        archive.Fail("Items", "there are more items than enemies to drop them");
    for (const ItemType item : items)
        wave.Items.List.push_back({item, 1});
}

void ReadEnemyWave(Archive& archive, WaveData& wave) {
    ReadFlights(archive, wave);
    ReadItems(archive, wave);
    archive("FireRate", wave.FireRate);
    // Only the keys that have an effect are known, so that the others are reported. NoDam would last for ever
    // without a formation to arrive in.
    if (wave.IsTeam) {
        archive("NoDam", wave.NoDam)("IdleType", wave.IdleType)("TimeMove", wave.TimeMove);
        archive("NumEnemyAttack", wave.NumEnemyAttack)("DistanceTimeAttack", wave.DistanceTimeAttack);
        archive("LoopTimeAttack", wave.LoopTimeAttack);
    } else {
        archive("DestroyOnFinish", wave.DestroyOnFinish);
    }

    // All zeroes would add a shooter after every volley.
    CombatDiff& ramp = wave.CombatDiff = {6, 0.1f, 8, 0.2f, true, 3};
    archive.Member("CombatDiff", [&](Archive& member) {
        member.Object([&](Archive& fields) {
            fields("TimeFireRate", ramp.TimeFireRate)("FireRateDecrease", ramp.FireRateDecrease);
            fields("TimeEnemyAttack", ramp.TimeEnemyAttack)("EnemyAttackDecease", ramp.EnemyAttackDecease);
            // `IsIncreaseNumberFire` has no key here and stays true.
            fields("TimeIncreaseNumberFire", ramp.TimeIncreaseNumberFire);
        });
    });
}

void ReadRockWave(Archive& archive, RockData& rock) {
    // Set before the keys are read, so a wave that gives no positions runs from y 7.5 down to -7.5
    // at x 0.
    rock.StartPosition = {0, 7.5f};
    rock.EndPosition = {0, -7.5f};
    archive("StartPosition", rock.StartPosition)("EndPosition", rock.EndPosition)("Range", rock.Range);
    archive("NumSmall", rock.NumSmall)("NumNormal", rock.NumNormal)("NumBig", rock.NumBig);
    archive("Speed", rock.Speed)("Duration", rock.Duration);
    if (rock.EndPosition.y >= rock.StartPosition.y || rock.Speed <= 0)
        archive.Fail("rocks only leave at the bottom, so they must head down at a Speed above 0");
}

void ReadGiftBoxWave(Archive& archive, WaveData& wave) {
    GiftBoxWaveData& boxes = wave.GiftBox;
    archive("NumGiftBox", boxes.NumGiftBox)("Duration", boxes.Duration)("Speed", boxes.Speed)("Hp", wave.Hp);
    if (boxes.NumGiftBox < 1 || boxes.Speed <= 0)
        archive.Fail("NumGiftBox and Speed must be above 0");
}

void ReadBossWave(Archive& archive, WaveData& wave) {
    std::vector<std::array<int, 2>> thresholds;
    archive("BossIndex", wave.Boss.BossIndex)("Hps", thresholds)("IdleType", wave.IdleType)("TimeMove", wave.TimeMove);
    if (wave.Boss.BossIndex < 1)
        archive.Fail("BossIndex", "bosses are counted from 1");
    // The boss looks at one threshold at a time, in order, and drops nothing more after one that is out of place.
    for (const auto [hp, items] : thresholds) {
        // So 500 then 300 is accepted, but a second 300 is not.
        if (items < 0 || (!wave.Boss.Hps.empty() && hp >= wave.Boss.Hps.back().Hp))
            archive.Fail("Hps", "thresholds go from the highest HP down, each with no fewer than 0 items");
        wave.Boss.Hps.push_back({hp, items});
    }
}

} // namespace

void Transfer(Archive& archive, WaveData& wave) {
    archive.Object([&](Archive& fields) {
        fields("WaveType", wave.WaveType)("WarningPositions", wave.WarningPositions);
        // Derived from the list and not read, so the two agree.
        wave.UseWarning = !wave.WarningPositions.empty();
        switch (wave.WaveType) {
        case WaveType::Enemy:
            return ReadEnemyWave(fields, wave);
        case WaveType::Rock:
            return ReadRockWave(fields, wave.Rock);
        case WaveType::GiftBox:
            return ReadGiftBoxWave(fields, wave);
        case WaveType::Boss:
            return ReadBossWave(fields, wave);
        }
        // Each case returns, so only a value that matches none of them gets here.
        fields.Fail("WaveType", "there is no such kind of wave");
    });
}
