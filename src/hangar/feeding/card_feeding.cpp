/*
 * Turns inventory positions into experience and gold, and experience into levels. Predict and Feed
 * walk the same needs, but Predict adds up percentages for the bar while Feed subtracts whole
 * needs for the record. Levels count from zero, and the caller writes the result back to the card.
 */
#include "hangar/feeding/card_feeding.h"

#include "data/table.h"
#include "engine/core/format.h"

#include <algorithm>

namespace CardFeeding {

Sums Ingredients(const std::vector<PlayerCard>& inventory, const std::vector<int>& orders) {
    const auto catalogue = CardData::Instance();
    Sums sums;
    for (const int order : orders) {
        if (!HasIndex(inventory, order))
            continue;
        const PlayerCard& card = inventory[std::size_t(order)];
        if (const auto row = catalogue->GetIngredient(card.Index, card.Level)) {
            sums.exp += row->ExpGet;
            sums.cost += row->GoldCost;
        }
    }
    return sums;
}

// With needs of 100 and 200, a card at level 0 with 50 experience that gets 150 more has percent
// 50. The first need is met and adds 100, the remaining 100 fill half of the second, so sum is 150
// and level is 1.
Preview Predict(const CardUpgrade& table, int level, int currentExp, int expMore) {
    Preview preview{.percent = FillRatio(table, level, currentExp) * 100, .level = level};
    if (level > TopLevel)
        return preview;
    // In doubles: a need past the table is the largest int, and the experience may be as large.
    double exp = double(currentExp) + expMore;
    while (true) {
        const double need = table.GetExpNeeded(preview.level + 1);
        preview.sum += float(std::clamp(exp / need * 100, 0.0, 100.0));
        if (exp < need)
            break;
        exp -= need;
        if (++preview.level > TopLevel)
            break;
    }
    return preview;
}

std::string ExpText(const Preview& preview, int expMore) {
    std::string text = FormatValue(preview.percent, "0") + "%";
    if (expMore > 0)
        text += "<color=yellow> -> " + FormatValue(preview.sum, "0") + "%</color>";
    return text;
}

Result Feed(const CardUpgrade& table, int level, int currentExp, int expMore) {
    Result result{.level = level, .currentExp = currentExp + expMore};
    for (int step = 0; step < CardLevelCount - level; ++step) {
        const int need = table.GetExpNeeded(result.level + 1);
        // A step that fails changes nothing, so the steps after it fail too and the experience
        // stays as it is.
        if (result.level + 1 >= std::ssize(table.Levels) || result.currentExp < need)
            continue;
        result.currentExp -= need;
        ++result.level;
        ++result.rises;
    }
    return result;
}

// Dividing as double keeps the fraction: 50 of 200 gives 0.25, where whole numbers would give 0.
float FillRatio(const CardUpgrade& table, int level, int currentExp) {
    return float(double(currentExp) / table.GetExpNeeded(level + 1));
}

} // namespace CardFeeding
