/*
 * Collects the faults of all the tables in one pass instead of stopping at the first.
 * `CheckTables` hands each table to `Run`, and `RunOn` notes the file's name and calls the table's
 * own `Check`, which reports back through the `Expect` methods. They file a fault under the name
 * noted last, so they belong inside a `RunOn`.
 */
#include "data/check.h"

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
#include "data/modes/ladder/boss_battle_data.h"
#include "data/quests/quest_data.h"
#include "data/tables/endless_data.h"
#include "data/tables/enemies_data.h"
#include "data/tables/item_tables.h"
#include "data/tables/unlock_level_mode_data.h"
#include "data/timers/count_down_controller.h"
#include "engine/render/sprite.h"

namespace {

/// How many things of this kind `extendId` chooses from; 0 for a kind that ignores it.
int Varieties(AllRewardType type) {
    // Ships and their parts share one count, as do drones and theirs. A kind with a new set of ids
    // needs a case here, or its `extendId` goes unchecked.
    switch (type) {
    case AllRewardType::Box:
        return TreasureTypeCount;
    case AllRewardType::IngameItem:
        return StartItemCount;
    case AllRewardType::SkipEndless:
        return SkipItemCount;
    case AllRewardType::Pumpkin:
        return HalloweenItemTypeCount;
    case AllRewardType::Ship:
    case AllRewardType::ShipPart:
        return int(ShipsUpgradeData::Instance()->Ships.size());
    case AllRewardType::Drone:
    case AllRewardType::DronePart:
        return int(DronesUpgradeData::Instance()->Drones.size());
    default:
        return 0;
    }
}

} // namespace

std::vector<TableFault> CheckTables() {
    TableCheck check;
    check.Run<EnemiesData>();
    check.Run<ItemsData>();
    check.Run<ShipsUpgradeData>();
    check.Run<DronesUpgradeData>();
    check.Run<ShopCoinData>();
    check.Run<StartItemData>();
    check.Run<DailyRewardData>();
    check.Run<SpinData>();
    check.Run<ImageData>();
    check.Run<CardData>();
    check.Run<TreasureData>();
    check.Run<HalloweenData>();
    check.Run<EndlessData>();
    check.Run<PackData>();
    check.Run<AvatarData>();
    check.Run<DailyChallengeData>();
    check.Run<BlackMarketData>();
    check.Run<UnlockLevelModeData>();
    check.Run<CountDownData>();
    check.Run<MissionData>();
    check.Run<AchievementData>();
    check.Run<BossBattleData>();
    check.Run<BossInfoData>();
    check.Run<BossBattleEditData>();
    return check.Faults();
}

void TableCheck::RunOn(std::string_view path, const std::function<void()>& check) {
    file = fmt::format("assets/data/{}.json", path);
    try {
        check();
    } catch (const std::exception& error) {
        // A view into the exception's text, so it is used only inside this block; `Expect` formats
        // it into a string of its own.
        std::string_view message = error.what();
        // Drops the file's name when it is already in front, since the fault carries it
        // separately: "assets/data/CardData.json: bad row" becomes "bad row". The 2 is for the
        // colon and the space. A message that opens with another file's name keeps it.
        if (message.starts_with(file + ": "))
            message.remove_prefix(file.size() + 2);
        // Passed as an argument, so that braces in the message are not taken for placeholders.
        Expect(false, "{}", message);
    }
}

void TableCheck::ExpectSprite(const SpritePath& path) {
    Expect(path.empty() || Assets::Find<Sprite>(path), "there is no sprite \"{}\"", path);
}

void TableCheck::ExpectReward(std::string_view where, AllRewardType type, int extendId, int number) {
    // Relies on the order of the enum: the kinds that grant lie from `Coin` up to, but not
    // including, `None`.
    const bool grants = type >= AllRewardType::Coin && type < AllRewardType::None && type != AllRewardType::Card;
    Expect(grants, "{}: a reward of the kind {} grants nothing", where, EnumName(type));
    // A count of 0 skips the test. With 8 ships, ids 0 to 7 pass and 8 is a fault.
    if (const int varieties = Varieties(type))
        Expect(extendId >= 0 && extendId < varieties, "{}: there is no {} {}", where, EnumName(type), extendId);
    // A ship or drone is granted whole, so its amount is not looked at.
    if (type != AllRewardType::Ship && type != AllRewardType::Drone)
        Expect(number > 0, "{}: the amount must be above 0", where);
}
