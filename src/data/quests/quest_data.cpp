/*
 * Names the stored members of the quest and avatar tables and checks that the rows can be
 * completed. The two lists of reports state which types and ids the game sends; a quest that
 * matches none of them could never progress, so the checks reject it. Each Check passes its rows
 * through shared helpers and hands every failed condition to TableCheck. A new kind of report has
 * to be entered in these lists before a table can use it.
 */
#include "data/quests/quest_data.h"

#include "data/check.h"

#include <algorithm>
#include <set>
#include <span>

namespace {

/// A kind of report that the game makes, with the ids that it can carry.
struct Report {
    QuestType type;
    // The defaults admit only an ExtendId of -1, for a report that names no id.
    int firstId = -1, lastId = -1;
    /// Made also by a new player, who has only the campaign.
    bool fromTheStart = true;
};

using enum QuestType;

// A mode and the day's challenge open only after some levels.
constexpr Report MissionReports[] = {
    {KillBoss}, {OpenBox},  {UpgradeShip}, {UpgradeDrone}, {UpgradeCard},          {UseCurrency},
    {Checkin},  {ClearLvl}, {LuckySpin},   {ClearMisson},  {PlayMode, 0, 3, false}};

// The ids differ from those of the missions: KillBoss needs an ExtendId from 0 to 13 here, while a
// mission for it must have -1.
constexpr Report AchievementReports[] = {{KillBoss, 0, 13},    {KillEnemy},
                                         {OpenBox, 0, 2},      {CountShip},
                                         {CountDrone},         {CountCard, 0, 4},
                                         {CountCardLvl, 4, 4}, {UpgradeShip},
                                         {UpgradeDrone},       {UpgradeCard},
                                         {ClearBB, 0, 2},      {EndlessRound},
                                         {UseCurrency},        {QuestType::EndlessRank}};

/// A Halloween run is reported only while the best one is this short.
constexpr int LastReportedHalloweenWave = 9;

void CheckLevels(TableCheck& check, const std::string& where, const QuestData& quest) {
    check.Expect(quest.Lvl > 0, "{} has no levels", where);
    // CanClaim looks up Infor by the number of levels claimed, so each level needs its row.
    check.ExpectRows(where + ".Infor", quest.Infor, quest.Lvl);
    int below = 0;
    for (const QuestInfor& level : quest.Infor) {
        // A Needed of 0 would be met by an empty count and could be claimed at once.
        check.Expect(level.Needed > below, "{}: Needed must be above {}", where, below);
        // Thresholds of one count must rise, as in 5, 10, 20. When the count starts again at each
        // level, 5, 5, 3 is fine, so the bound falls back to 0.
        below = quest.IsAddByLvl ? 0 : level.Needed;
        const bool currency = level.RewardType == AllRewardType::Coin || level.RewardType == AllRewardType::Gem;
        check.Expect(currency && level.RewardNum > 0, "{}: a quest pays coins or gems", where);
    }
}

void CheckQuests(TableCheck& check, std::string_view name, const std::vector<QuestData>& quests,
                 std::span<const Report> reports) {
    check.Expect(!quests.empty(), "{} is empty", name);
    std::set<std::pair<QuestType, int>> taken;
    for (int i = 0; const QuestData& quest : quests) {
        const std::string where = fmt::format("{}[{}]", name, i++);
        const auto report = std::ranges::find(reports, quest.Type, &Report::type);
        // The test against the end comes first, because an unknown type leaves no report to read
        // ids from.
        check.Expect(report != reports.end() && quest.ExtendId >= report->firstId && quest.ExtendId <= report->lastId,
                     "{}: nothing reports {} with ExtendId {}", where, EnumName(quest.Type), quest.ExtendId);
        // A report with an id stops at the first open quest that matches, so a second row with the
        // same type and id would hear nothing until the first is finished. Rows with -1 are
        // exempt: a report without an id reaches them all.
        if (quest.ExtendId >= 0)
            check.Expect(taken.emplace(quest.Type, quest.ExtendId).second, "{}: an earlier row takes its reports",
                         where);
        CheckLevels(check, where, quest);
    }
}

// The highest number that an avatar of this type may ask for. A Halloween avatar can need 9 but
// not 10.
int MostReported(AvatarMissionType type) {
    switch (type) {
    case AvatarMissionType::DefeatBoss:
        return CampaignLevelCount - 1;
    case AvatarMissionType::DefeatHalloweenBoss:
        return LastReportedHalloweenWave;
    default:
        return 0;
    }
}

} // namespace

void QuestInfor::Fields(Archive& archive) {
    archive("Description", Description)("Needed", Needed)("RewardType", RewardType)("RewardNum", RewardNum);
}

void QuestData::Fields(Archive& archive) {
    archive("Name", Name)("Type", Type)("ExtendId", ExtendId)("Lvl", Lvl)("IsAddByLvl", IsAddByLvl)("Infor", Infor);
}

void MissionData::Fields(Archive& archive) {
    archive("Mission", Mission);
}

// Every player gets the same missions each day, a new one too.
void MissionData::Check(TableCheck& check) const {
    // Covers the types and ids; the loop below adds only the demand that a new player can do the
    // mission.
    CheckQuests(check, "Mission", Mission, MissionReports);
    for (int i = 0; const QuestData& quest : Mission) {
        const auto report = std::ranges::find(MissionReports, quest.Type, &Report::type);
        // A type without a report passes here, since CheckQuests has already complained about it.
        // PlayMode is the one entry turned down for not being available from the start.
        check.Expect(report == std::end(MissionReports) || report->fromTheStart,
                     "Mission[{}]: a new player could not do {} today", i, EnumName(quest.Type));
        ++i;
    }
}

void AchievementData::Fields(Archive& archive) {
    archive("Achievement", Achievement);
}

void AchievementData::Check(TableCheck& check) const {
    CheckQuests(check, "Achievement", Achievement, AchievementReports);
}

void AvatarInfor::Fields(Archive& archive) {
    archive("Type", Type)("AvatarIcon", AvatarIcon)("Description", Description)("NumberNeeded", NumberNeeded);
}

void AvatarData::Fields(Archive& archive) {
    archive("AvatarInfor", AvatarInfor);
}

void AvatarData::Check(TableCheck& check) const {
    // The test for an empty table must come first, as it guards the access to row 0.
    check.Expect(!AvatarInfor.empty() && AvatarInfor[0].NumberNeeded <= 0, "the first avatar must be free to choose");
    for (int i = 0; const ::AvatarInfor& avatar : AvatarInfor) {
        check.ExpectSprite(avatar.AvatarIcon);
        check.Expect(avatar.NumberNeeded <= MostReported(avatar.Type), "AvatarInfor[{}] can never be unlocked", i++);
    }
}
