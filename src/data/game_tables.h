// The static tables by way of `GameData`. To read one, also include its own header.
#pragma once

#include <memory>

// Declares a static getter for each table and a single reset. The structs are only declared ahead,
// because a `shared_ptr` to an incomplete type can be passed about though not dereferenced, and
// that keeps the table headers out of whatever includes this one. The getters return pointers to
// const, so callers share a table without changing it.
struct AvatarData;
struct BlackMarketData;
struct BossInfoData;
struct CardData;
struct DailyChallengeData;
struct DailyRewardData;
struct DronesUpgradeData;
struct EndlessData;
struct EnemiesData;
struct HalloweenData;
struct ImageData;
struct ItemsData;
struct PackData;
struct ShipsUpgradeData;
struct ShopCoinData;
struct SpinData;
struct StartItemData;
struct TreasureData;
struct UnlockLevelModeData;

class GameTables {
public:
    // The `::` is needed because each getter has the name of the struct it returns: within the
    // class the plain name means the method.
    static std::shared_ptr<const ::EnemiesData> EnemiesData();
    static std::shared_ptr<const ::ItemsData> ItemsData();
    static std::shared_ptr<const ::ShipsUpgradeData> ShipsUpgradeData();
    static std::shared_ptr<const ::DronesUpgradeData> DronesUpgradeData();
    static std::shared_ptr<const ::ShopCoinData> ShopCoinData();
    static std::shared_ptr<const ::StartItemData> StartItemData();
    static std::shared_ptr<const ::DailyRewardData> DailyRewardData();
    static std::shared_ptr<const ::SpinData> SpinData();
    static std::shared_ptr<const ::ImageData> ImageData();
    static std::shared_ptr<const ::CardData> CardData();
    static std::shared_ptr<const ::TreasureData> TreasureData();
    static std::shared_ptr<const ::HalloweenData> HalloweenData();
    static std::shared_ptr<const ::BossInfoData> BossInfoData();
    static std::shared_ptr<const ::EndlessData> EndlessData();
    static std::shared_ptr<const ::PackData> PackData();
    static std::shared_ptr<const ::AvatarData> AvatarData();
    static std::shared_ptr<const ::DailyChallengeData> DailyChallengeData();
    static std::shared_ptr<const ::BlackMarketData> BlackMarketData();
    static std::shared_ptr<const ::UnlockLevelModeData> UnlockLevelModeData();

    /// Empties the cache of all but `UnlockLevelModeData`, before a battle. Whoever holds a table keeps it.
    static void OnReset();
};
