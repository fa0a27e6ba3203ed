// The sums of feeding cards to a card: what the fed cards give and cost, what the bar will show, and where the card
// ends. Kept apart from the panel so that the rules can be checked without one.
#pragma once

#include "data/cards/card_data.h"

#include <string>

namespace CardFeeding {

/// The top level, shown as 10.
inline constexpr int TopLevel = CardLevelCount - 1;

/// What the chosen ingredients add up to.
struct Sums {
    int exp = 0;
    int cost = 0;
};

/// The cards at these inventory positions; those that are missing count for nothing.
Sums Ingredients(const std::vector<PlayerCard>& inventory, const std::vector<int>& orders);

/// The bar before and after: the share of the present level in percent, the sum of the levels' shares that the fed
/// experience reaches (above 100 for more than one level), and the level that it reaches.
struct Preview {
    float percent = 0;
    float sum = 0;
    int level = 0;
};
Preview Predict(const CardUpgrade& table, int level, int currentExp, int expMore);

/// "50%", followed in yellow by what the feeding would make of it.
std::string ExpText(const Preview& preview, int expMore);

/// The card after its experience grew: each level that it passes takes its need, and the rest stays with it, also at
/// the top level.
struct Result {
    int level = 0;
    int currentExp = 0;
    int rises = 0;
};
Result Feed(const CardUpgrade& table, int level, int currentExp, int expMore);

/// The bar's share of the level that the card is at.
float FillRatio(const CardUpgrade& table, int level, int currentExp);

} // namespace CardFeeding
