// The tables of daily missions, achievements and avatars.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

enum class QuestType {
    KillBoss,
    KillEnemy,
    OpenBox,
    CountShip,
    CountDrone,
    CountCard,
    CountCardLvl,
    UpgradeShip,
    UpgradeDrone,
    UpgradeCard,
    ClearBB,
    EndlessRound,
    UseCurrency,
    EndlessRank,
    Checkin,
    ClearLvl,
    LuckySpin,
    PlayMode,
    ClearMisson
};

enum class AvatarMissionType { Default, DefeatBoss, DefeatHalloweenBoss, BoughtVip };

/// One level of a quest.
struct QuestInfor {
    std::string Description;
    int Needed = 0;
    AllRewardType RewardType = AllRewardType::Coin;
    int RewardNum = 0;

    void Fields(Archive& archive);
};

struct QuestData {
    std::string Name;
    QuestType Type = QuestType::KillBoss;
    /// Which boss, chest, grade, difficulty or mode. A quest with -1 hears only the reports that name none.
    int ExtendId = -1;
    /// The number of levels.
    int Lvl = 0;
    /// Whether the count starts again at each level; otherwise the levels are thresholds of one count.
    bool IsAddByLvl = false;
    std::vector<QuestInfor> Infor;

    void Fields(Archive& archive);
};

struct MissionData : Table<MissionData> {
    static constexpr const char* Path = "MissionData";

    std::vector<QuestData> Mission;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};

struct AchievementData : Table<AchievementData> {
    static constexpr const char* Path = "AchievementData";

    std::vector<QuestData> Achievement;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};

struct AvatarInfor {
    AvatarMissionType Type = AvatarMissionType::Default;
    SpritePath AvatarIcon;
    std::string Description;
    int NumberNeeded = 0;

    void Fields(Archive& archive);
};

struct AvatarData : Table<AvatarData> {
    static constexpr const char* Path = "AvatarData";

    std::vector<::AvatarInfor> AvatarInfor;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
