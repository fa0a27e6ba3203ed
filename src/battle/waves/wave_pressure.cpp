// The volleys and dives of a wave that has come in. Both quicken over time, but only against a player who is weaker
// than the level.
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_attack.h"
#include "battle/enemies/enemy_move.h"
#include "battle/waves/wave_loader.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "engine/core/random.h"

namespace Brantle {
namespace {

/// Against the selected level of the campaign, whatever the mode.
bool PlayerIsWeaker() {
    const LevelRef level = LevelService::Instance().GetById(GamePlayState::Instance().CurrentLevelSelect);
    // The comparison is strict: a player at 5000 against a level of 5000 counts as strong enough,
    // and nothing escalates.
    return GameData::Instance().GetPlayerCp() < float(level->CombatPower);
}

std::vector<Handle<EnemyAttack>> ArmedAmong(const std::vector<Handle<SceneObject>>& enemies) {
    std::vector<Handle<EnemyAttack>> armed;
    for (const Handle<SceneObject>& object : enemies)
        if (const auto* enemy = object->Find<Enemy>(); enemy && enemy->CanAttack)
            armed.emplace_back(object->Find<EnemyAttack>());
    return armed;
}

} // namespace

float WaveLoader::GetCombatDiff(float baseData) {
    return PlayerIsWeaker() ? baseData : 0;
}

int WaveLoader::GetCombatDiff(int baseData) {
    return PlayerIsWeaker() ? baseData : 0;
}

bool WaveLoader::GetCombatDiff(bool /*baseData*/) {
    return PlayerIsWeaker();
}

// Has no exit of its own and runs until its routine is stopped. The ramp is read once at the
// start, so a change in the player's strength does not reach a wave that is already firing.
Routine WaveLoader::EnemiesFireBullet() {
    const CombatDiff ramp = wave.CombatDiff;
    const float decrease = GetCombatDiff(ramp.FireRateDecrease);
    const bool growth = GetCombatDiff(ramp.IsIncreaseNumberFire);
    float interval = wave.FireRate, timer = 0;
    for (int shooters = 1, shortenings = 0;;) {
        co_await Seconds(interval);
        // Only the intervals are counted, not the pauses after each shot. With an interval of 2
        // and a TimeFireRate of 5 the timer reads 2, 4, 6, so the first shortening follows the
        // third volley.
        timer += interval;
        const std::vector<Handle<EnemyAttack>> candidates = ArmedAmong(inGameEnemies);
        for (int i = 0; i < std::min(shooters, int(candidates.size())); ++i) {
            // Each shot picks from the whole list again, so one enemy may fire twice in a volley.
            // The list was taken before the pauses between shots, so the picked enemy may be gone
            // or disabled by now.
            if (const Handle<EnemyAttack> shooter = Random::Pick(candidates); shooter && shooter->ActiveAndEnabled())
                shooter->Attack();
            co_await Seconds(0.15f);
        }

        if (timer < ramp.TimeFireRate)
            continue;
        interval = std::max(interval - decrease, MinTimeFireRate);
        timer = 0;
        // Shortenings still count once the interval has reached its floor, so the volleys can go
        // on growing after they have stopped quickening.
        if (++shortenings >= ramp.TimeIncreaseNumberFire && growth) {
            ++shooters;
            shortenings = 0;
        }
    }
}

Routine WaveLoader::EnemiesMoveAttack() {
    const float decrease = GetCombatDiff(wave.CombatDiff.EnemyAttackDecease);
    for (float interval = wave.LoopTimeAttack, timer = 0;;) {
        co_await Seconds(interval);
        timer += interval;
        // Turns run beside this loop and may overlap. Dropping the finished ones first keeps the
        // list from growing with the length of the wave.
        std::erase_if(enemiesMoveAttackRoutines, [](const RoutineHandle& routine) { return !routine.Running(); });
        enemiesMoveAttackRoutines.push_back(StartRoutine(EnemyTurnAttack()));
        // In other modes the interval stays at LoopTimeAttack throughout.
        if (GamePlayState::Instance().TypeGame == TypeGame::CombatPower && timer >= wave.CombatDiff.TimeEnemyAttack) {
            interval = std::max(interval - decrease, MinTimeEnemyAttack);
            timer = 0;
        }
    }
}

Routine WaveLoader::EnemyTurnAttack() {
    for (int launched = 0; launched < wave.NumEnemyAttack;) {
        co_await Seconds(wave.DistanceTimeAttack);
        // An empty field costs no place in the turn: the loop waits another DistanceTimeAttack and
        // looks again. It also keeps the pick below from an empty list.
        if (inGameEnemies.empty())
            continue;
        // One that is diving already uses up the place.
        auto& diver = Random::Pick(inGameEnemies)->Get<EnemyMove>();
        if (!std::exchange(diver.IsAttacking, true))
            diver.MoveAttackPlayer(Ease::OutQuad);
        ++launched;
    }
}

} // namespace Brantle
