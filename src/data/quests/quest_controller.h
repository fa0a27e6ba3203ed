// The one place to which the game reports what the player did. It keeps the progress of daily missions, achievements
// and avatars, and saves a list whenever it is told of something for it.
#pragma once

#include "data/quests/quest_data.h"
#include "framework/services/mono_service.h"

struct QuestProgress {
    QuestType Type = QuestType::KillBoss;
    int ExtendId = 0;
    /// Levels claimed so far.
    int Lvl = 0;
    /// The count towards the current level. It may pass what the level needs.
    int Num = 0;
    bool IsAddByLvl = false;
    /// Every level has been claimed.
    bool IsDone = false;

    bool CanClaim(const QuestData& quest) const { return !IsDone && Num >= quest.Infor.at(Lvl).Needed; }

    bool operator==(const QuestProgress&) const = default;
    void Fields(Archive& archive);
};

struct AvatarProgress {
    AvatarMissionType Type = AvatarMissionType::Default;
    int Number = 0;

    bool operator==(const AvatarProgress&) const = default;
    void Fields(Archive& archive);
};

class QuestController : public MonoService<QuestController> {
public:
    std::shared_ptr<const ::AchievementData> AchievementData;
    std::shared_ptr<const ::MissionData> MissionData;

    // Entry i of each list belongs to row i of its table.
    std::vector<AvatarProgress> AllAvatarProgress;
    std::vector<QuestProgress> AchievementProgress;
    std::vector<QuestProgress> NewMissionProgress;

    /// With `extendId` below 0 every open quest of the type hears the report; otherwise the first open one with that
    /// id. With `isAdd` its count grows by `addNum`; without, it is raised to `addNum`.
    void AddMissionProgress(QuestType type, int extendId, int addNum, bool isAdd);
    void AddAchievementProgress(QuestType type, int extendId, int addNum, bool isAdd);
    /// Without `isAdd` the count is set, also to less.
    void AddAvatarProgress(AvatarMissionType type, int number, bool isAdd);

    /// Moves the quest of row `id` on to its next level. The caller grants the reward first.
    void MissionClaim(int id);
    void AchievementClaim(int id);

    /// Starts the missions over if the date has changed. The menu scene calls this each time it starts.
    void CheckNewDay();

    void OnAwake() override;

private:
    void LoadAvatarProgress();
    void LoadNewQuestProgress();
};
