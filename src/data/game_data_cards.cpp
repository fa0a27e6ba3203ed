// What the hub answers about cards.
#include "data/cards/card_data.h"
#include "data/game_data.h"
#include "data/saturate.h"
#include "engine/core/random.h"

#include <algorithm>

// Answers questions about the equipped card and changes the cards of the inventory. A lookup goes
// from the player's stored index to the card catalogue, and a card has a type only when that index
// lies within the catalogue. The numeral lookup builds on that check.
bool GameData::CheckCardType(CardType type) const {
    const auto catalogue = CardData();
    const int index = PlayerInfo.Card().Index;
    return HasIndex(catalogue->Cards, index) && catalogue->Cards[index].Name == type;
}

// Gives 0 for another type or an empty list. Otherwise the index is clamped, so 5 in a list of 3
// reads entry 2.
float GameData::GetNumeralCard(CardType type, int index) const {
    const std::vector<float>& values = PlayerInfo.Card().Numeral;
    return CheckCardType(type) && !values.empty() ? values[std::clamp(index, 0, int(values.size()) - 1)] : 0;
}

std::shared_ptr<CardInfo> GameData::GetInformationCard() const {
    return CardData()->GetInfo(PlayerInfo.Card().Index, 0, true);
}

void GameData::ResetCardData() {
    const auto catalogue = CardData();
    PlayerCard& equipped = PlayerInfo.Card();
    if (HasIndex(catalogue->Cards, equipped.Index) && catalogue->Cards[equipped.Index].IsNeedUpdated)
        equipped.Reroll();
    for (PlayerCard& card : Inventory.Cards)
        card.Reroll();
}

void GameData::AddMoreInventory() {
    // Loops over a copy, since a vector that grew during the loop would invalidate its iterators.
    for (const PlayerCard& card : std::vector(Inventory.Cards))
        Inventory.AddCard(card);
}

void GameData::AddRandomRangeToInventory() {
    for (PlayerCard& card : Inventory.Cards) {
        card.Numeral.clear();
        // Entry 2, for example, lands between 1.5 and 2.5.
        for (int value = 0; value < CardNumeralCount; ++value)
            card.Numeral.push_back(float(value) + Random::Range(-0.5f, 0.5f));
    }
}

int GameData::WithCoinBonus(int coins) const {
    const float factor = GetPercentCard(CardType::CoinBonus, 0);
    // A float would round away the last digits of a large sum even without a card.
    return factor == 1 ? coins : Saturate(std::ceil(factor * float(coins)));
}
