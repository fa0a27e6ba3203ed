/*
 * Plays the selected level once, wave by wave, and then settles the win. StartGame fetches the
 * level into CurLevelData, on which the rewards and the waves depend, and starts the routine. The
 * rewards are worked out before the first wave. The player's progress is written only at the end,
 * and only for a real win, not for a try-out or the tutorial.
 */
#include "battle/flow/normal_mode_controler.h"

#include "battle/bullet_pools.h"
#include "battle/seams/aircraft.h"
#include "battle/seams/battle_screens.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "data/quests/quest_controller.h"

namespace Brantle {

void NormalModeControler::StartGame() {
    if (Aircraft::Exists())
        Aircraft::Current().onPlayerHitBullet.Add(this, [] { BattleScreens::Current().CheckShowOver(); });
    // Has to come before LoadNormal starts, which reads CurLevelData in its first lines.
    SetCurrentLevel(GamePlayState::Instance().CurrentLevelSelect);
    StartRoutine(LoadNormal());
}

void NormalModeControler::SetCurrentLevel(int id) {
    CurLevelData = LevelService::Instance().GetById(id);
}

Routine NormalModeControler::LoadNormal() {
    GamePlayState& state = GamePlayState::Instance();
    // The level's number is kept for the whole run, so the win is recorded for the level that was
    // started.
    const int level = state.CurrentLevelSelect, waveCount = int(CurLevelData->Waves.size());
    const auto power = float(CurLevelData->CombatPower);
    const auto explain = [](TutorialKey key) {
        if (TutorialState::InTutorialLvl)
            BattleScreens::Current().ShowTutorialStep(key);
    };
    state.SetInGameScore(0);
    SetRewards(level);

    for (waveIndex = 0; waveIndex < waveCount; ++waveIndex) {
        // Refers into the level that CurLevelData holds, so that member has to stay unchanged
        // until the last wave is over.
        const WaveData& record = CurLevelData->Waves[waveIndex];
        const float hpScale = GameData::Instance().CalculateHpScale(power);
        if (waveIndex == 0)
            explain(TutorialKey::ShipCore);
        co_await AnnounceWave(record, {waveIndex, waveCount, power, ModePlay::Normal});
        // The bomb step waits until the last wave has been announced, while the ship step comes
        // before the first announcement. A level of one wave shows both.
        if (waveIndex == waveCount - 1)
            explain(TutorialKey::ShowBomb);
        co_await FightWave(hpScale, record);
        // Clears the bullets still in flight after the last wave, so none of them is left for the
        // pauses before the win.
        if (waveIndex == waveCount - 1)
            EnemyBulletPool::Instance()->DespawnAll();
        co_await Seconds(1.8f);
    }

    QuestController::Instance().AddMissionProgress(QuestType::ClearLvl, -1, 1, true);
    co_await Seconds(2);
    Aircraft::Current().SetPlayerWin();
    co_await Seconds(1.5f);
    // A try-out is tested first, so it leaves without a record even when the tutorial flag is set.
    if (state.IsTry) {
        BattleScreens::Current().LeaveTryOut();
    } else if (TutorialState::InTutorialLvl) {
        explain(TutorialKey::EndTutorialLvl);
    } else {
        RecordWin(level);
        BattleScreens::Current().ShowGameWinPopup();
    }
}

void NormalModeControler::SetRewards(int level) const {
    GamePlayState& state = GamePlayState::Instance();
    const LevelData& data = *CurLevelData;
    // A first clear is a win at the player's current level. It must be judged before RecordWin,
    // which moves that level on and would make the same level look like a replay.
    const bool firstClear = GameData::Instance().PlayerInfo.CurrentLevel() == level;
    state.InGameCoin = GameData::Instance().WithCoinBonus(firstClear ? data.CoinReward : data.ReFightCoinReward);
    state.AircraftPart = {data.EvolveShipId, data.GetPartNum(firstClear, true), data.EvolveDroneId,
                          data.GetPartNum(firstClear, false)};
}

void NormalModeControler::RecordWin(int level) {
    GameData& data = GameData::Instance();
    // Only the newest level moves progress on, and replaying an older one leaves it alone. Levels
    // count from 0 here, so winning level 4 sets the current level to 5 and reports 5 to the
    // avatar quest.
    if (level == data.PlayerInfo.CurrentLevel()) {
        data.PlayerInfo.SetCurrentLevel(level + 1);
        QuestController::Instance().AddAvatarProgress(AvatarMissionType::DefeatBoss, level + 1, false);
    }
    if (data.PlayerInfo.UnlockModeData().isUnlocDailyMode)
        data.DailyChallengeSaver.SetDoneChallenge(level + 1);
    data.CurrentAircraftData.FinishGame(true);
    // Comes last, so that the save follows all the changes above.
    data.SavePlayerInfo();
}

} // namespace Brantle
