/*
 * Keeps the state of an owned card: its progress, its rolled values and its favourite slots. The
 * values come from the card's row in `CardData`, found by `Index`, so `Reroll` and
 * `FitToCatalogue` look that row up first and change nothing without it.
 */
#include "data/cards/player_card.h"

#include "data/cards/card_data.h"

#include <algorithm>

PlayerCard::PlayerCard(int index, int exp, int level, std::vector<float> numeral) : Index(index) {
    SetData(exp, level, std::move(numeral));
}

void PlayerCard::SetData(int exp, int level, std::vector<float> numeral) {
    CurrentExp = exp;
    Level = level;
    Numeral = std::move(numeral);
}

// The pointers lead to the caller's own cards, so the flags change in place.
void PlayerCard::ChangeFavoriteCard(std::vector<PlayerCard>& all, int slot, int cardId) {
    std::vector<PlayerCard*> cards;
    cards.reserve(all.size());
    for (PlayerCard& card : all)
        cards.push_back(&card);
    ChangeFavoriteCard(cards, slot, cardId);
}

void PlayerCard::ChangeFavoriteCard(const std::vector<PlayerCard*>& all, int slot, int cardId) {
    // `cardId` is a position in `all`, not an `Index`. A bad position or slot returns before the
    // old holder loses the slot.
    if (!HasIndex(all, cardId) || !HasIndex(all[cardId]->IsFavorite, slot))
        return;
    const auto holder = std::ranges::find_if(
        all, [slot](const PlayerCard* card) { return HasIndex(card->IsFavorite, slot) && card->IsFavorite[slot]; });
    // Cleared before the new flag is set, so a card that already holds the slot keeps it.
    if (holder != all.end())
        (*holder)->IsFavorite[slot] = false;
    all[cardId]->IsFavorite[slot] = true;
}

void PlayerCard::Reroll() {
    const auto catalogue = CardData::Instance();
    if (HasIndex(catalogue->Cards, Index))
        Numeral = catalogue->Cards[Index].GetEffect(Level, true);
}

bool PlayerCard::FitToCatalogue() {
    const auto catalogue = CardData::Instance();
    if (!HasIndex(catalogue->Cards, Index))
        return false;
    const Card& row = catalogue->Cards[Index];
    // With 5 levels, a level of 9 becomes 4 and one of -2 becomes 0. This comes before the values
    // are fetched, as they depend on the level.
    Level = std::max(std::min(Level, int(row.Levels.size()) - 1), 0);
    CurrentExp = std::max(CurrentExp, 0);
    // Values of the right count are kept, so a good roll survives loading.
    if (Numeral.size() != CardNumeralCount)
        Numeral = row.GetRealData(Level);
    IsFavorite.resize(FavoriteSlots);
    return true;
}

void PlayerCard::Fields(Archive& archive) {
    archive("Index", Index)("Level", Level)("CurrentExp", CurrentExp)("Numeral", Numeral)("IsFavorite", IsFavorite);
}
