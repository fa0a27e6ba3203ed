/*
 * Keeps the three progress lists in step with their tables and with the save. On waking it fetches
 * the tables, rebuilds each list row by row from what was stored, and then starts the missions
 * over if the day is new. After that, reports raise the counts of matching entries and claims move
 * an entry to its next level; both write the whole list back. Rows are matched by position, so the
 * order of a table is part of the save format.
 */
#include "data/quests/quest_controller.h"

#include "data/game_data.h"
#include "data/quests/starting_count.h"
#include "data/saturate.h"
#include "data/saved_record.h"
#include "engine/core/calendar.h"

#include <algorithm>

namespace {

constexpr const char* AchievementKey = "AchievementProgress";
constexpr const char* MissionKey = "MissionProgress";
constexpr const char* AvatarKey = "CurrentUnlockAvatarProgress";
constexpr const char* MissionDateKey = "CurrentDateMission";

/// Loads one entry for each row. A row that the save lacks, or that has become another quest, starts at `firstCount`.
void LoadQuests(const char* key, std::vector<QuestProgress>& list, const std::vector<QuestData>& table,
                int (*firstCount)(const QuestData&)) {
    std::vector<QuestProgress> stored;
    Saved::LoadList(key, stored);
    list.clear();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QuestData& quest = table[i];
        QuestProgress entry{.Type = quest.Type, .ExtendId = quest.ExtendId, .IsAddByLvl = quest.IsAddByLvl};
        // The stored entry must sit at the same index and be the same quest. A row inserted at the
        // top of the table therefore shifts the others, and those that no longer match start
        // afresh.
        if (i < stored.size() && stored[i].Type == quest.Type && stored[i].ExtendId == quest.ExtendId) {
            // The table may have gained or lost levels since the save. IsDone is worked out anew:
            // 3 levels claimed of a quest that now has 5 make it open again, and of one that now
            // has 2 are cut to 2 and done.
            entry.Lvl = std::clamp(stored[i].Lvl, 0, quest.Lvl);
            entry.Num = std::max(stored[i].Num, 0);
            entry.IsDone = entry.Lvl == quest.Lvl;
        } else {
            entry.Num = firstCount(quest);
        }
        list.push_back(entry);
    }
    if (list != stored)
        Saved::WriteList(key, list);
}

void AddQuestProgress(std::vector<QuestProgress>& list, QuestType type, int extendId, int addNum, bool isAdd) {
    const bool forAll = extendId < 0;
    for (QuestProgress& entry : list) {
        // Finished entries are passed over, so a report with an id can reach a later row with the
        // same id.
        if (entry.Type != type || entry.IsDone || (!forAll && entry.ExtendId != extendId))
            continue;
        // Without isAdd the count never drops: a report of 3 leaves a count of 4 alone.
        entry.Num = isAdd ? SaturatingAdd(entry.Num, addNum) : std::max(entry.Num, addNum);
        if (!forAll)
            return;
    }
}

// Does not compare the count with what the level needs; CanClaim answers that. An id outside the
// list makes `at` throw.
void QuestClaim(std::vector<QuestProgress>& list, const std::vector<QuestData>& table, int id) {
    QuestProgress& entry = list.at(id);
    if (entry.IsDone)
        return;
    // Lvl goes up before the comparison: claiming the last of 3 levels takes it from 2 to 3 and
    // closes the quest.
    entry.IsDone = ++entry.Lvl >= table.at(id).Lvl;
    // Thresholds share one count, which must survive the claim: a count of 12 meets levels at 5
    // and 10 in turn.
    if (!entry.IsAddByLvl)
        return;
    // A promotion that came before this claim would otherwise be lost with the count.
    const bool promotedAlready = entry.Type == QuestType::EndlessRank &&
                                 GameData::Instance().PlayerInfo.PLayerEndlessInfor().CurRank - 1 == entry.Lvl;
    entry.Num = promotedAlready ? 1 : 0;
}

/// Blanks the keys of an earlier layout.
void DeleteOldData() {
    for (const char* key : {"CurrentAchievementProgress", "CurrentMissionProgress", "CurrentMissionData"})
        if (!Saved::ReadText(key).empty())
            Saved::WriteText(key, "");
}

} // namespace

// The quoted names are the keys in the save. A renamed key would be missing from older saves and
// its member would get the default.
void QuestProgress::Fields(Archive& archive) {
    archive("Type", Type)("ExtendId", ExtendId)("Lvl", Lvl)("Num", Num)("IsAddByLvl", IsAddByLvl)("IsDone", IsDone);
}

void AvatarProgress::Fields(Archive& archive) {
    archive("Type", Type)("Number", Number);
}

// The tables come first because loading walks their rows. CheckNewDay comes last because it resets
// and saves the mission list, which must be filled by then.
void QuestController::OnAwake() {
    AchievementData = ::AchievementData::Instance();
    MissionData = ::MissionData::Instance();
    LoadAvatarProgress();
    LoadNewQuestProgress();
    DeleteOldData();
    CheckNewDay();
}

void QuestController::LoadAvatarProgress() {
    std::vector<AvatarProgress> stored;
    // True also when the stored list was damaged, since LoadList then reports it as missing.
    const bool isNewList = !Saved::LoadList(AvatarKey, stored);
    const auto table = AvatarData::Instance();
    AllAvatarProgress.clear();
    for (std::size_t i = 0; i < table->AvatarInfor.size(); ++i) {
        const AvatarMissionType type = table->AvatarInfor[i].Type;
        const bool kept = i < stored.size() && stored[i].Type == type;
        AllAvatarProgress.push_back({type, kept ? std::max(stored[i].Number, 0) : StartingCount(type, isNewList)});
    }
    if (AllAvatarProgress != stored)
        Saved::WriteList(AvatarKey, AllAvatarProgress);
}

void QuestController::LoadNewQuestProgress() {
    LoadQuests(AchievementKey, AchievementProgress, AchievementData->Achievement, StartingCount);
    LoadQuests(MissionKey, NewMissionProgress, MissionData->Mission, [](const QuestData&) { return 0; });
}

void QuestController::CheckNewDay() {
    const std::string today = Calendar::Now().ToShortDateString();
    if (Saved::ReadText(MissionDateKey) == today)
        return;
    for (QuestProgress& entry : NewMissionProgress) {
        entry.IsDone = false;
        entry.Num = 0;
        entry.Lvl = 0;
    }
    // Must follow the reset, which would wipe the check-in. It also saves the cleared list, before
    // the new date is stored.
    AddMissionProgress(QuestType::Checkin, -1, 1, false);
    Saved::WriteText(MissionDateKey, today);
}

void QuestController::AddMissionProgress(QuestType type, int extendId, int addNum, bool isAdd) {
    AddQuestProgress(NewMissionProgress, type, extendId, addNum, isAdd);
    Saved::WriteList(MissionKey, NewMissionProgress);
}

void QuestController::AddAchievementProgress(QuestType type, int extendId, int addNum, bool isAdd) {
    AddQuestProgress(AchievementProgress, type, extendId, addNum, isAdd);
    Saved::WriteList(AchievementKey, AchievementProgress);
}

void QuestController::AddAvatarProgress(AvatarMissionType type, int number, bool isAdd) {
    // Unlike a quest report with an id, this reaches every entry of the type.
    for (AvatarProgress& entry : AllAvatarProgress)
        if (entry.Type == type)
            entry.Number = isAdd ? SaturatingAdd(entry.Number, number) : number;
    Saved::WriteList(AvatarKey, AllAvatarProgress);
}

void QuestController::MissionClaim(int id) {
    QuestClaim(NewMissionProgress, MissionData->Mission, id);
    Saved::WriteList(MissionKey, NewMissionProgress);
}

void QuestController::AchievementClaim(int id) {
    QuestClaim(AchievementProgress, AchievementData->Achievement, id);
    Saved::WriteList(AchievementKey, AchievementProgress);
}
