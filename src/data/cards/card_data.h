// The card catalogue: one row for each kind and grade, whose index is the card's id in every save.
#pragma once

#include "data/cards/player_card.h"
#include "data/item_showable.h"

inline constexpr int CardKindCount = 7;
inline constexpr int CardStarCount = 5;
inline constexpr int CardLevelCount = 10;
inline constexpr int CardNumeralCount = 3;

struct EffectOfCard {
    float Effect = 0;
    /// A roll lies within this much of `Effect`.
    float VarianceEffect = 0;
};

struct CardLevel {
    std::vector<EffectOfCard> Numeral = std::vector<EffectOfCard>(CardNumeralCount);
};

struct Card {
    SpritePath Icon;
    SpritePath IconInGame;
    ::CardType Name = ::CardType::CombatPower;
    std::string NameText;
    std::string Description;
    StarType Star = StarType::Common;
    std::vector<CardLevel> Levels = std::vector<CardLevel>(CardLevelCount);
    /// A new version of the game rolls this card's values again even while it is equipped.
    bool IsNeedUpdated = false;

    /// Empty for a level that it does not have.
    std::vector<float> GetEffect(int level, bool isRandom) const;
    std::vector<float> GetRealData(int level) const { return GetEffect(level, false); }
};

/// A card as the hangar lists it.
class CardInfo : public Card, public IItemShowable {
public:
    /// Its position in the inventory; -1 for the equipped card.
    int Order = 0;
    int Level = 0;
    int CurrentExp = 0;
    std::vector<float> Numeral;

    int OrderInList() const override { return Order; }
    SpritePath IconShow() const override { return Icon; }
    std::string NameShow() const override { return NameText.empty() ? "Missing" : NameText; }
    std::string DescriptionShow() const override { return Description; }
    int NumberStarShow() const override { return int(Star); }
    std::string LevelShow() const override { return std::to_string(Level + 1); }
    std::string Info() const override;
    std::string GetBonusLevel() const override;
    std::string GetShortInfo() const override { return Info(); }
    ::CardType CardType() const override { return Name; }
    bool IsEquip() const override { return Order == -1; }
    int BorderShow() const override { return 0; }

    std::string ToString() const;
};

/// One level of a grade.
struct CardUpgradeNeeded {
    /// To reach this level from the one below.
    int ExpNeeded = 0;
    /// What a card of this level gives, and costs, when it is fed to another.
    int ExpGet = 0;
    int GoldCost = 0;
};

struct CardUpgrade {
    StarType Star = StarType::Common;
    std::vector<CardUpgradeNeeded> Levels;

    /// The largest int for a level that it does not have, which is therefore never reached.
    int GetExpNeeded(int level) const;

    void Fields(Archive& archive);
};

/// Drop weights by kind of card.
struct CardRate {
    int CP = 0, Shield = 0, CD_Bom = 0, Pow = 0, Missile = 0, Life = 0, Coin = 0, Drone = 0;

    /// Indexed by `CardType`.
    std::array<int, 8> ToArray() const { return {CP, Shield, CD_Bom, Pow, Missile, Life, Coin, Drone}; }

    void Fields(Archive& archive);
};

struct CardData : Table<CardData> {
    static constexpr const char* Path = "CardData";

    std::vector<Card> Cards;
    std::vector<CardUpgrade> CardUpgradeData;

    /// Null for an index outside the catalogue.
    std::shared_ptr<CardInfo> GetInfo(int index, int level, bool isRandom) const;
    /// An owned card, with its own level, experience and values.
    std::shared_ptr<CardInfo> GetInfo(const PlayerCard& card, int order) const;

    /// -1 when there is no such row.
    int CardIndex(CardType type, StarType star) const;
    /// The same, but there is never a drone card.
    int HasCard(CardType type, StarType star) const;
    StarType GetStarType(int index) const;

    /// The upgrade table of a card's grade, and one row of it.
    std::optional<CardUpgrade> GetDataCardUpgrade(int index) const;
    std::optional<CardUpgradeNeeded> GetIngredient(int index, int level) const;

    /// At level 0, freshly rolled. Its `Index` is -1 when there is no such row.
    PlayerCard NewPlayerCard(CardType type, StarType star) const;

    /// Adds blank rows until there is one for each kind.
    void Init();

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
