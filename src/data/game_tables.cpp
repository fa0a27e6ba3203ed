/*
 * Hands out the static tables, each getter passing on the shared instance that the table's own
 * type provides. The headers of the tables are included here because game_tables.h only declares
 * the types, while `Instance` and `Release` need their definitions. Getters and `OnReset` share no
 * state of this class and meet only in what those two functions manage. A new table therefore
 * needs a getter and, if a reset is to drop it, a line in `OnReset` as well.
 */
#include "data/game_tables.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/bosses/boss_info_data.h"
#include "data/cards/card_data.h"
#include "data/economy/calendar/daily_reward_data.h"
#include "data/economy/chests/treasure_data.h"
#include "data/economy/market/black_market_data.h"
#include "data/economy/packs/pack_data.h"
#include "data/economy/shop/shop_coin_data.h"
#include "data/economy/spin/spin_data.h"
#include "data/modes/daily/daily_challenge_data.h"
#include "data/modes/halloween/halloween_data.h"
#include "data/quests/quest_data.h"
#include "data/tables/endless_data.h"
#include "data/tables/enemies_data.h"
#include "data/tables/item_tables.h"
#include "data/tables/unlock_level_mode_data.h"

std::shared_ptr<const EnemiesData> GameTables::EnemiesData() {
    // The leading `::` names the global struct. Inside the member function a plain `EnemiesData`
    // would find the method of that name first. The return type above needs none, as it comes
    // before the class scope opens.
    return ::EnemiesData::Instance();
}

std::shared_ptr<const ItemsData> GameTables::ItemsData() {
    return ::ItemsData::Instance();
}

std::shared_ptr<const ShipsUpgradeData> GameTables::ShipsUpgradeData() {
    return ::ShipsUpgradeData::Instance();
}

std::shared_ptr<const DronesUpgradeData> GameTables::DronesUpgradeData() {
    return ::DronesUpgradeData::Instance();
}

std::shared_ptr<const ShopCoinData> GameTables::ShopCoinData() {
    return ::ShopCoinData::Instance();
}

std::shared_ptr<const StartItemData> GameTables::StartItemData() {
    return ::StartItemData::Instance();
}

std::shared_ptr<const DailyRewardData> GameTables::DailyRewardData() {
    return ::DailyRewardData::Instance();
}

std::shared_ptr<const SpinData> GameTables::SpinData() {
    return ::SpinData::Instance();
}

std::shared_ptr<const ImageData> GameTables::ImageData() {
    return ::ImageData::Instance();
}

std::shared_ptr<const CardData> GameTables::CardData() {
    return ::CardData::Instance();
}

std::shared_ptr<const TreasureData> GameTables::TreasureData() {
    return ::TreasureData::Instance();
}

std::shared_ptr<const HalloweenData> GameTables::HalloweenData() {
    return ::HalloweenData::Instance();
}

std::shared_ptr<const BossInfoData> GameTables::BossInfoData() {
    return ::BossInfoData::Instance();
}

std::shared_ptr<const EndlessData> GameTables::EndlessData() {
    return ::EndlessData::Instance();
}

std::shared_ptr<const PackData> GameTables::PackData() {
    return ::PackData::Instance();
}

std::shared_ptr<const AvatarData> GameTables::AvatarData() {
    return ::AvatarData::Instance();
}

std::shared_ptr<const DailyChallengeData> GameTables::DailyChallengeData() {
    return ::DailyChallengeData::Instance();
}

std::shared_ptr<const BlackMarketData> GameTables::BlackMarketData() {
    return ::BlackMarketData::Instance();
}

// Has no matching line in `OnReset`, so a reset does not release this table.
std::shared_ptr<const UnlockLevelModeData> GameTables::UnlockLevelModeData() {
    return ::UnlockLevelModeData::Instance();
}

// A pointer taken before the reset shares ownership of its table and stays valid. Code that stores
// one across a reset may therefore hold a different object from the one that the getter returns
// next.
void GameTables::OnReset() {
    ::EnemiesData::Release();
    ::ItemsData::Release();
    ::ShipsUpgradeData::Release();
    ::DronesUpgradeData::Release();
    ::ShopCoinData::Release();
    ::StartItemData::Release();
    ::DailyRewardData::Release();
    ::SpinData::Release();
    ::ImageData::Release();
    ::CardData::Release();
    ::TreasureData::Release();
    ::HalloweenData::Release();
    ::BossInfoData::Release();
    ::EndlessData::Release();
    ::PackData::Release();
    ::AvatarData::Release();
    ::DailyChallengeData::Release();
    ::BlackMarketData::Release();
}
