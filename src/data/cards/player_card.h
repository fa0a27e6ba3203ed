// A card that the player owns. The equipped one is in `PlayerInfo`, and the others are in the `Inventory`.
#pragma once

#include <vector>

class Archive;

struct PlayerCard {
    static constexpr int FavoriteSlots = 3;

    /// Its row of `CardData`; -1 for no card.
    int Index = -1;
    /// From 0.
    int Level = 0;
    int CurrentExp = 0;
    /// Its effect values, as they were rolled.
    std::vector<float> Numeral;
    std::vector<bool> IsFavorite = std::vector<bool>(FavoriteSlots);

    PlayerCard() = default;
    explicit PlayerCard(int index) : Index(index) {}
    PlayerCard(int index, int exp, int level, std::vector<float> numeral);

    void SetData(int exp, int level, std::vector<float> numeral);
    /// Moves a favourite slot to the card at position `cardId`.
    static void ChangeFavoriteCard(std::vector<PlayerCard>& all, int slot, int cardId);
    /// The same for cards that are not in one list.
    static void ChangeFavoriteCard(const std::vector<PlayerCard*>& all, int slot, int cardId);

    /// Rolls the values of its level again.
    void Reroll();
    /// Repairs a loaded card. False when the catalogue has no such card.
    bool FitToCatalogue();

    void Fields(Archive& archive);
};
