/*
 * Answers lookups on the card catalogue by row index, or finds the index from kind and grade.
 * Display copies and new cards take their values from `Card::GetEffect`, and upgrade rows are
 * reached through a card's grade. An index or level out of range gives a fallback result, not an
 * error.
 */
#include "data/cards/card_data.h"

#include "engine/core/random.h"

#include <algorithm>
#include <limits>

// With an effect of 10 and a variance of 2, a roll falls between 8 and 12.
std::vector<float> Card::GetEffect(int level, bool isRandom) const {
    std::vector<float> values;
    if (HasIndex(Levels, level))
        for (const auto [effect, variance] : Levels[level].Numeral)
            values.push_back(isRandom ? effect + Random::Range(-variance, variance) : effect);
    return values;
}

int CardUpgrade::GetExpNeeded(int level) const {
    return HasIndex(Levels, level) ? Levels[level].ExpNeeded : std::numeric_limits<int>::max();
}

std::shared_ptr<CardInfo> CardData::GetInfo(int index, int level, bool isRandom) const {
    if (!HasIndex(Cards, index))
        return nullptr;
    auto info = std::make_shared<CardInfo>();
    // Copies only the `Card` part, so `Order`, `Level` and `CurrentExp` keep their defaults.
    static_cast<Card&>(*info) = Cards[index];
    info->Numeral = Cards[index].GetEffect(level, isRandom);
    return info;
}

std::shared_ptr<CardInfo> CardData::GetInfo(const PlayerCard& card, int order) const {
    // Level 0 serves only to fetch the row: its values give way to the owned card's rolled ones.
    auto info = GetInfo(card.Index, 0, false);
    if (info) {
        info->Order = order;
        info->Level = card.Level;
        info->CurrentExp = card.CurrentExp;
        info->Numeral = card.Numeral;
    }
    return info;
}

int CardData::CardIndex(CardType type, StarType star) const {
    const auto found =
        std::ranges::find_if(Cards, [&](const Card& row) { return row.Name == type && row.Star == star; });
    return found == Cards.end() ? -1 : int(found - Cards.begin());
}

int CardData::HasCard(CardType type, StarType star) const {
    return type == CardType::Drone ? -1 : CardIndex(type, star);
}

StarType CardData::GetStarType(int index) const {
    return HasIndex(Cards, index) ? Cards[index].Star : StarType::Common;
}

std::optional<CardUpgrade> CardData::GetDataCardUpgrade(int index) const {
    if (!HasIndex(Cards, index))
        return std::nullopt;
    // Matched by grade, not by position, so all kinds of one grade share a table.
    const auto found = std::ranges::find(CardUpgradeData, Cards[index].Star, &CardUpgrade::Star);
    return found == CardUpgradeData.end() ? std::nullopt : std::optional(*found);
}

std::optional<CardUpgradeNeeded> CardData::GetIngredient(int index, int level) const {
    const auto upgrade = GetDataCardUpgrade(index);
    return upgrade && HasIndex(upgrade->Levels, level) ? std::optional(upgrade->Levels[level]) : std::nullopt;
}

PlayerCard CardData::NewPlayerCard(CardType type, StarType star) const {
    PlayerCard card(CardIndex(type, star));
    if (card.Index >= 0)
        card.Numeral = Cards[card.Index].GetEffect(0, true);
    return card;
}

void CardData::Init() {
    // Blank rows hold `Card`'s defaults, so in a table that was empty `CardIndex` finds a common
    // `CombatPower` card at 0 and no other.
    if (Cards.size() < CardKindCount)
        Cards.resize(CardKindCount);
}
