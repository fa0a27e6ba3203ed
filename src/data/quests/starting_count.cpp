/*
 * Works out a first count from what the player already owns or has reached, for rows that have no
 * usable saved progress. LoadQuests and LoadAvatarProgress call it while they rebuild their lists,
 * so GameData must hold the player's state by then. Types for which no such state is consulted
 * start at 0.
 */
#include "data/quests/starting_count.h"

#include "data/cards/card_data.h"
#include "data/game_data.h"

#include <algorithm>

namespace {

// Card levels count from 0, so this is the tenth.
constexpr int TopCardLevel = 9;

int CountOwned(const std::vector<ShipDataInfor>& craft) {
    // A level below 0 marks a craft that is not owned; level 0 is owned.
    return int(std::ranges::count_if(craft, [](const ShipDataInfor& one) { return one.Level >= 0; }));
}

int HighestLevel(const std::vector<ShipDataInfor>& craft) {
    // Starting from 0 keeps the -1 of craft not owned out of the result.
    int highest = 0;
    for (const ShipDataInfor& one : craft)
        highest = std::max(highest, one.Level);
    return highest;
}

/// The levels of the player's cards of one grade, counted from 0; of all grades when that is below 0.
std::vector<int> CardLevels(int grade, bool withEquipped) {
    const GameData& data = GameData::Instance();
    const auto catalogue = CardData::Instance();
    std::vector<int> levels;
    const auto consider = [&](const PlayerCard& card) {
        // Star types run one ahead of grades: grade 4 matches star type 5.
        if (grade < 0 || int(catalogue->GetStarType(card.Index)) == grade + 1)
            levels.push_back(card.Level);
    };
    std::ranges::for_each(data.Inventory.Cards, consider);
    // The equipped card is held apart from the inventory and has to be added by itself. A negative
    // Index means that none is equipped.
    if (const PlayerCard& equipped = data.PlayerInfo.Card(); withEquipped && equipped.Index >= 0)
        consider(equipped);
    return levels;
}

} // namespace

int StartingCount(const QuestData& achievement) {
    const GameData& data = GameData::Instance();
    switch (achievement.Type) {
    case QuestType::CountShip:
        return CountOwned(data.CurrentAircraftData.Ships);
    case QuestType::CountDrone:
        return CountOwned(data.CurrentAircraftData.Drones);
    case QuestType::UpgradeShip:
        return HighestLevel(data.CurrentAircraftData.Ships);
    case QuestType::UpgradeDrone:
        return HighestLevel(data.CurrentAircraftData.Drones);
    case QuestType::CountCard:
        return int(CardLevels(achievement.ExtendId, true).size());
    case QuestType::CountCardLvl:
        return int(std::ranges::count(CardLevels(achievement.ExtendId, true), TopCardLevel));
    case QuestType::UpgradeCard: {
        const std::vector<int> levels = CardLevels(achievement.ExtendId, false);
        // Turns the level into a count from 1: cards at levels 0 and 3 give 4. The maximum of an
        // empty list is undefined, hence the test.
        return levels.empty() ? 0 : std::ranges::max(levels) + 1;
    }
    case QuestType::EndlessRound:
        return data.PlayerInfo.PLayerEndlessInfor().BestWave;
    case QuestType::EndlessRank:
        // Gives one promotion at most, however high the rank, just as a claim carries over at most
        // one.
        return data.PlayerInfo.PLayerEndlessInfor().CurRank > 0 ? 1 : 0;
    default:
        return 0;
    }
}

int StartingCount(AvatarMissionType type, bool isNewList) {
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    switch (type) {
    case AvatarMissionType::DefeatBoss:
        // Counted for a new list and an added row alike, unlike the two cases below.
        return player.CurrentLevel();
    case AvatarMissionType::DefeatHalloweenBoss:
        return isNewList ? player.halloweenBestWave() : 0;
    case AvatarMissionType::BoughtVip:
        return !isNewList && player.PlayerProfile().IsVip ? 1 : 0;
    default:
        return 0;
    }
}
