// What the end of a battle leaves in the player's record.
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/quests/quest_controller.h"
#include "data/saturate.h"

void PlayerInfo::SetPLayerEndlessInfor(const EndlessInfor& value) {
    endless = value;
    // `AddEndlessSkipItem` and `UseEndlessSkipItem` address these slots with `at`, so a short list
    // is filled up with zeros and a long one is cut.
    endless.SkipItemNumber.resize(SkipItemCount);
}

void PlayerInfo::FinishLevel() {
    const GamePlayState& battle = GamePlayState::Instance();
    const int level = battle.CurrentLevelSelect;
    if (battle.ModePlay == ModePlay::Normal && level >= 0) {
        // The list grows only as far as needed: finishing level 4 with 2 entries makes it 5 long,
        // with 0 for levels 2 and 3.
        if (!HasIndex(highestScore, level))
            highestScore.resize(level + 1);
        highestScore[level] = std::max(highestScore[level], battle.InGameScore);
    }
    SaveData();
}

void PlayerInfo::EndlessCheckBestRound() {
    const int round = GameData::Instance().BackupData.EndlessRound;
    if (round > endless.BestWave) {
        endless.BestWave = round;
        QuestController::Instance().AddAchievementProgress(QuestType::EndlessRound, -1, round, false);
    }
}

void PlayerInfo::FinishEndless() {
    BackupData& run = GameData::Instance().BackupData;
    // The score and the round are both read from the run, so they must be taken before
    // `ClearEndless` zeroes them.
    Accumulate(endless.TotalScore, run.EndlessScore);
    EndlessCheckBestRound();
    run.ClearEndless();
    SaveData();
}

void PlayerInfo::FinishHalloween(int wave) {
    _halloweenLastWave = wave;
    _halloweenBestWave = std::max(_halloweenBestWave, wave);
    SaveData();
}
