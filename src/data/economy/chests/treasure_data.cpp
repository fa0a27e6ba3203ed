/*
 * Reads the chests' tables, checks them, and draws the amounts of currency. The checks tie three
 * things together: a chest's rows of chances to its `timeToGetTarget`, the rows of `lsCardRate` to
 * the card grades, and each chance of a card to a card that exists in `CardData`. Weights are
 * handled as arrays, so positions must agree with the enums.
 */
#include "data/economy/chests/treasure_data.h"

#include "data/economy/weights.h"
#include "data/saturate.h"
#include "engine/core/random.h"

namespace {

void CheckChest(TableCheck& check, const std::string& where, const TreasureInfor& chest) {
    check.Expect(chest.price > 0, "{} has no price", where);
    // Relies on the five cards standing together at the front of `TreasureReward`.
    check.Expect(chest.target >= TreasureReward::CommonCard && chest.target <= TreasureReward::LegendCard,
                 "{}: the target is not a card", where);
    // With 1 the count of openings would be 0 when the target is due, which reads as having just had it.
    check.Expect(chest.timeToGetTarget >= 2, "{}: timeToGetTarget is below 2", where);
    // One row for each count of openings: a `timeToGetTarget` of 10 needs rows 0 to 9.
    check.ExpectRows(where + ".lsRate", chest.lsRate, chest.timeToGetTarget);
    for (const auto& [least, most] : {chest.coinEarned, chest.gemEarned, chest.fuelEarned})
        check.Expect(least > 0 && least <= most, "{}: [{}, {}] is not a range of amounts", where, least, most);
    ExpectPercentages(check, where + ".earnedTargetRate", chest.earnedTargetRate.ToArray());
    for (int i = 0; const Rate& rate : chest.lsRate)
        ExpectPercentages(check, fmt::format("{}.lsRate[{}]", where, i++), rate.ToArray());
}

} // namespace

void Rate::Fields(Archive& archive) {
    archive("Common", Common)("Rare", Rare)("Mythical", Mythical)("Heroic", Heroic)("Legend", Legend);
    archive("Coin", Coin)("Gem", Gem)("Fuel", Fuel);
}

int TreasureInfor::ItemEarned(int min, int max) {
    // The upper end of the draw is left out, hence the 1: amounts from 5 to 10 are drawn as 5 to
    // 11. The saturating sum keeps the largest int from overflowing.
    return Random::Range(min, SaturatingAdd(max, 1));
}

std::vector<StarType> TreasureInfor::lsTreasureReward() const {
    const auto weights = lsRate.at(0).ToArray();
    std::vector<StarType> grades;
    // Stops before the currencies, which follow the cards in the array. Grades count from 1, so
    // weights of 60, 30, 0, 0, 0 give grades 1 and 2.
    for (int i = 0; i < TreasureCardGrades; ++i)
        if (weights[i] > 0)
            grades.push_back(StarType(i + 1));
    return grades;
}

void TreasureInfor::Fields(Archive& archive) {
    archive("name", name)("target", target)("price", price)("timeToGetTarget", timeToGetTarget);
    archive("coinEarned", coinEarned)("gemEarned", gemEarned)("fuelEarned", fuelEarned);
    archive("earnedTargetRate", earnedTargetRate)("lsRate", lsRate);
}

void TreasureTypeActive::Fields(Archive& archive) {
    archive("name", name)("arrActive", arrActive);
}

void TreasureData::Fields(Archive& archive) {
    archive("lsTreasureInfor", lsTreasureInfor)("lsCardRate", lsCardRate)("lsCardActive", lsCardActive);
}

void TreasureData::Check(TableCheck& check) const {
    check.ExpectRows("lsTreasureInfor", lsTreasureInfor, TreasureTypeCount);
    for (int i = 0; const TreasureInfor& chest : lsTreasureInfor)
        CheckChest(check, fmt::format("lsTreasureInfor[{}]", i++), chest);

    check.ExpectRows("lsCardRate", lsCardRate, TreasureCardGrades);
    const auto cards = CardData::Instance();
    // Goes by the rows that are there, since a wrong count has only been reported, not stopped.
    for (int grade = 0; HasIndex(lsCardRate, grade); ++grade) {
        const std::string where = fmt::format("lsCardRate[{}]", grade);
        const auto weights = lsCardRate[grade].ToArray();
        ExpectPercentages(check, where, weights);
        // There are drone cards, but a chest never gives one.
        check.Expect(lsCardRate[grade].Drone == 0, "{}: a chest gives no Drone card, so its weight must be 0", where);
        // The kinds before `Drone` are looked up by their enum value, so `CardRate::ToArray` must
        // keep the same order. A weight of 0 needs no card of that kind and grade.
        for (int kind = 0; kind < int(CardType::Drone); ++kind)
            check.Expect(weights[kind] == 0 || cards->HasCard(CardType(kind), StarType(grade + 1)) >= 0,
                         "{}: there is no {} card to give", where, EnumName(CardType(kind)));
    }
}
