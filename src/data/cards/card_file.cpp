// The catalogue's file, which describes each kind of card once and leaves its grades and levels to curves.
#include "data/cards/card_data.h"
#include "data/check.h"
#include "data/curve.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

/// One of a kind's effect values, over its levels in each grade.
struct ValueCurves {
    std::array<Curve, CardStarCount> Grades;
    /// The variance, as a share of the value.
    float Spread = 0;
    /// A count of kills or missiles.
    bool Whole = false;

    void Fields(Archive& archive) { archive("Grades", Grades)("Spread", Spread)("Whole", Whole); }

    EffectOfCard At(int grade, int level) const {
        const float value = Grades[grade].At(level, CardLevelCount);
        return {Whole ? std::round(value) : value, value * Spread};
    }
};

struct CardKind {
    Card shared;
    /// A face for each grade, from common to legendary.
    std::vector<SpritePath> Icons;
    std::vector<ValueCurves> Values;

    void Fields(Archive& archive) {
        archive("Name", shared.Name)("NameText", shared.NameText)("Description", shared.Description);
        archive("Icons", Icons)("IconInGame", shared.IconInGame)("IsNeedUpdated", shared.IsNeedUpdated);
        archive("Values", Values);
        if (Values.size() > CardNumeralCount)
            archive.Fail("Values", "a card has at most three values");
    }

    Card Row(int grade) const {
        Card card = shared;
        card.Star = StarType(grade + 1);
        // A missing face is left empty for the check to name.
        card.Icon = grade < std::ssize(Icons) ? Icons[grade] : SpritePath();
        for (int level = 0; level < CardLevelCount; ++level)
            for (std::size_t value = 0; value < Values.size(); ++value)
                card.Levels[level].Numeral[value] = Values[value].At(grade, level);
        return card;
    }
};

/// How many of a card's values the game reads.
int ValuesUsed(CardType type) {
    return type == CardType::POW || type == CardType::Missiles ? 3 : type == CardType::Shield ? 2 : 1;
}

bool RollsAboveZero(const Card& card) {
    for (const CardLevel& level : card.Levels)
        for (int value = 0; value < ValuesUsed(card.Name); ++value)
            if (level.Numeral.at(value).Effect <= std::abs(level.Numeral[value].VarianceEffect))
                return false;
    return true;
}

} // namespace

void CardUpgrade::Fields(Archive& archive) {
    Curve expNeeded, expGet, goldCost;
    archive("Star", Star)("ExpNeeded", expNeeded)("ExpGet", expGet)("GoldCost", goldCost);
    Levels.clear();
    for (int level = 0; level < CardLevelCount; ++level) {
        // Level 0 is where a card starts, so the curve of needs runs over the others.
        const int needed = level == 0 ? 0 : expNeeded.Whole(level - 1, CardLevelCount - 1, 10);
        Levels.push_back({needed, expGet.Whole(level, CardLevelCount, 10), goldCost.Whole(level, CardLevelCount, 10)});
    }
}

void CardRate::Fields(Archive& archive) {
    archive("CP", CP)("Shield", Shield)("CD_Bom", CD_Bom)("Pow", Pow)("Missile", Missile)("Life", Life);
    archive("Coin", Coin)("Drone", Drone);
}

void CardData::Fields(Archive& archive) {
    std::vector<CardKind> kinds;
    archive("Kinds", kinds)("CardUpgradeData", CardUpgradeData);
    for (const CardKind& kind : kinds)
        for (int grade = 0; grade < CardStarCount; ++grade)
            Cards.push_back(kind.Row(grade));
}

void CardData::Check(TableCheck& check) const {
    for (int kind = 0; kind < CardKindCount; ++kind) {
        check.Expect(std::ranges::count(Cards, CardType(kind), &Card::Name) == CardStarCount,
                     "there must be one {} card of each grade", EnumName(CardType(kind)));
        // A player tells the grades of a kind apart by their faces.
        std::set<SpritePath> faces;
        for (const Card& card : Cards)
            if (card.Name == CardType(kind) && !card.Icon.empty())
                faces.insert(card.Icon);
        check.Expect(std::ssize(faces) == CardStarCount, "{} must have five different faces, one for each grade",
                     EnumName(CardType(kind)));
    }
    for (const Card& card : Cards) {
        check.Expect(RollsAboveZero(card), "{} {}: a value can roll 0 or less", EnumName(card.Star),
                     EnumName(card.Name));
        check.ExpectSprite(card.Icon);
        check.ExpectSprite(card.IconInGame);
    }
    for (int star = 1; star <= CardStarCount; ++star)
        check.Expect(std::ranges::count(CardUpgradeData, StarType(star), &CardUpgrade::Star) == 1,
                     "there must be one upgrade table for {}", EnumName(StarType(star)));
    for (const CardUpgrade& upgrade : CardUpgradeData)
        for (int level = 0; const CardUpgradeNeeded& row : upgrade.Levels) {
            check.Expect((level == 0 || row.ExpNeeded > 0) && row.ExpGet > 0 && row.GoldCost > 0,
                         "{}: level {} must need, give and cost something", EnumName(upgrade.Star), level);
            ++level;
        }
}
