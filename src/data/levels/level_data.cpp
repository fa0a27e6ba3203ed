/*
 * Reads a level from an archive, starting from the campaign curves if it has a number. The
 * `Transfer` of a `Slope` checks the points as the curves load, so that `At` can step between
 * neighbours and divide without checks of its own. `LevelData::Fields` takes three values from the
 * curves before it reads the level's own keys.
 */
#include "data/levels/level_data.h"

#include "data/levels/wave_file.h"
#include "engine/assets/assets.h"

namespace {

/// Straight lines between points of (level number, value), rounded to tens.
struct Slope {
    std::vector<Vec2> Points;

    // With points (1, 100) and (5, 130), level 2 gives 107.5, which rounds to 110.
    int At(int level) const {
        // Leaves out the first and last points, so `next` has a neighbour before it and a level
        // past either end uses the nearest segment.
        const auto next = std::find_if(Points.begin() + 1, Points.end() - 1, [&](Vec2 p) { return p.x >= level; });
        const Vec2 from = next[-1], to = *next;
        return int(std::lround(Lerp(from.y, to.y, (level - from.x) / (to.x - from.x)) / 10)) * 10;
    }
};

void Transfer(Archive& archive, Slope& slope) {
    ::Transfer(archive, slope.Points);
    // Equal levels count as not rising, as they would make `At` divide by zero.
    const auto notRising = [](Vec2 a, Vec2 b) { return b.x <= a.x; };
    if (slope.Points.size() < 2 ||
        std::adjacent_find(slope.Points.begin(), slope.Points.end(), notRising) != slope.Points.end())
        archive.Fail("needs at least two points, in rising order of level");
}

struct CampaignCurves {
    Slope CombatPower, CoinReward, ReFightCoinReward;

    void Fields(Archive& archive) {
        archive("CombatPower", CombatPower)("CoinReward", CoinReward)("ReFightCoinReward", ReFightCoinReward);
        // A key left out keeps its empty list, which the check in `Transfer` does not see.
        if (CombatPower.Points.empty() || CoinReward.Points.empty() || ReFightCoinReward.Points.empty())
            archive.Fail("a curve is missing");
    }
};

} // namespace

void LevelData::Fields(Archive& archive) {
    // A level's number gives it the campaign's power and pay, which its own keys may then replace.
    int number = 0;
    archive("Number", number);
    if (number > 0) {
        const auto curves = Assets::Get<CampaignCurves>("CampaignCurves");
        CombatPower = curves->CombatPower.At(number);
        CoinReward = curves->CoinReward.At(number);
        ReFightCoinReward = curves->ReFightCoinReward.At(number);
    }
    archive("FuelCost", FuelCost)("CoinReward", CoinReward)("ReFightCoinReward", ReFightCoinReward);
    archive("CombatPower", CombatPower);
    archive("EvolveShipNum", EvolveShipNum)("EvolveShipId", EvolveShipId);
    archive("EvolveDroneNum", EvolveDroneNum)("EvolveDroneId", EvolveDroneId);
    archive("Waves", Waves);
}
