// The enumerations that records, tables and pages share. Their numbers are stored in saves and index lists.
#pragma once

/// Every kind of reward that `PlayerInfo::GetAllRewardType` grants.
enum class AllRewardType {
    Coin,
    Gem,
    Fuel,
    Box,
    Card,
    Candy,
    IngameItem,
    SkipEndless,
    Ship,
    Drone,
    Pumpkin,
    DailyChallengeTicket,
    ShipPart,
    DronePart,
    UnlockLvl,
    None
};

/// The shorter list that `GameData::AddnewItem` takes.
enum class TypeReward { Coin, Gem, Fuel, Item3, Item5, Item10, Bomb, Ship };

enum class EndlessRewardType { Coin, Gem, LvlUp3, LvlUp5, LvlUp10, Bomb, BadBox, NormalBox, GoodBox };
inline constexpr int EndlessRewardTypeCount = 9;

enum class CurrencyType { Coin, Gem };

/// Where a change of a balance comes from.
enum class ChangeCurrencyArea {
    Achievement,
    Mission,
    DailyReward,
    TreasurePage,
    BlackMarket,
    Shop,
    Revive,
    Endless,
    BossBattle,
    Endgame,
    StartPage,
    DailyChallenge = 12,
    Halloween,
    GiftCode,
    LuckySpin,
    GiveAway,
    BackupData,
    Vip,
    UpgradeShip,
    EvolveShip,
    UpgradeDrone,
    EvolveDrone,
    UpgradeCard,
    Rating,
    Ads
};

enum class EquipmentType { Drone, Ship, Card };

/// What a card does.
enum class CardType { CombatPower, Shield, CooldownBomb, POW, Missiles, Life, CoinBonus, Drone, None = 99 };

/// A card's grade.
enum class StarType { Common = 1, Rare, Epic, Heroic, Legend };

/// The chests.
enum class TreasureType { Bad, Normal, Good };
inline constexpr int TreasureTypeCount = 3;

/// The pumpkins.
enum class HalloweenItemType { Common, Rare, Epic, Heroic, Legendary };
inline constexpr int HalloweenItemTypeCount = 5;

enum class EndlessRank { Rookie, Airman, Sergeant, Lieutenant, Captain, Major, Colonel, General };
inline constexpr int EndlessRankCount = 8;

/// The event through which a craft is won.
enum class SpecialEvent { None = -1, Halloween, DailyChallenge, Christmas };

enum class Region { All, USA };

/// The start items are, in order, three power-ups of 3, 5 and 10 bullet levels, and the bomb.
inline constexpr int StartItemCount = 4;
inline constexpr int SkipItemCount = 4;

inline constexpr int CampaignLevelCount = 78;
