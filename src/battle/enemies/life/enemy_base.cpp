/*
 * Keeps health and ends each life once. `TakeDamage` lowers health and calls `Kill` at 0; `Kill`
 * shows the effects, tells the killed listeners and then goes through `Die`, which a plain removal
 * calls directly. Listeners may end the life themselves, so `IsLive` is tested again after they
 * run.
 */
#include "battle/enemies/life/enemy_base.h"

#include "battle/camera_service.h"
#include "battle/effects/effect_pool.h"
#include "battle/enemies/life/event_in_game.h"
#include "data/game_play_state.h"
#include "data/quests/quest_controller.h"
#include "data/tables/enemies_data.h"

void EnemyBase::OnEnable() {
    _isShowScore = false;
    IsLive = true;
    CurHp = Hp;
}

void EnemyBase::OnDisable() {
    IsLive = false;
    onEnemyKill.Clear();
    onEnemyDie.Clear();
    Tween::KillAll(Object());
}

void EnemyBase::InitHp(const EnemyData& data, float scaleHp) {
    NumberBar = data.NumberBarHp;
    // A health of 10 scaled by 0.5 is 5, but a `MinHp` of 8 raises it to 8.
    CurHp = Hp = std::max(data.Hp * scaleHp, data.MinHp);
    CanAttack = data.CanAttack;
}

void EnemyBase::TakeDamage(float dam, bool isIgnoreNoDamage) {
    DampingEffect();
    // `isIgnoreNoDamage` gets past `NoDam`, but not past the shield.
    if ((NoDam && !isIgnoreNoDamage) || ShieldProtected)
        return;
    CurHp -= dam;
    OnEnemyHitDam.Raise();
    if (CurHp > 0 && HpBar)
        HpBar->SetHpProgress();
    // It is still live while those who hear of the kill run, and one of them may hurt it again.
    if (CurHp <= 0 && IsLive && !std::exchange(beingKilled, true))
        Kill();
}

void EnemyBase::Kill() {
    SpawnDieEffect();
    if (IsShakeAfterDead)
        CameraService::Instance().ShakeCamera(1, 0.5f);
    EventInGame::EnemyDie();
    onEnemyKill.RaiseAndClear();
    if (IsLive)
        Die(false, true);
    // Cleared after `Die`, so that a pooled enemy can be killed in its next life.
    beingKilled = false;
    CountForQuest();
}

void EnemyBase::Die(bool isBossBattle, bool isInPool) {
    if (!IsLive)
        return;
    if (isBossBattle)
        onEnemyKill.RaiseAndClear();
    onEnemyDie.RaiseAndClear();
    // On a plain removal these were not raised, and are dropped unheard.
    onEnemyKill.Clear();
    // A listener may have ended this life already.
    if (!std::exchange(IsLive, false))
        return;
    if (isInPool)
        Pools::Despawn(Object());
    else
        Object().SetActive(false);
}

void EnemyBase::SpawnDieEffect() {
    if (!std::exchange(_isShowScore, true))
        ScoreJumpPool::Instance()->SpawnScore().ViewScore(ViewObj->Position(),
                                                          EnemiesData::Instance()->Datas.at(Index).Score);
}

void EnemyBase::CountForQuest() {
    if (GamePlayState::Instance().ModePlay == ModePlay::Normal)
        QuestController::Instance().AddAchievementProgress(QuestType::KillEnemy, -1, 1, true);
}

void EnemyHpBar::SetHpProgress() {
    const EnemyBase& enemy = *Object().FindInParents<EnemyBase>();
    // 30 of 40 gives 0.75, which `Show` turns into a scale of 0.735; health below 0 shows as an
    // empty bar.
    Show(enemy.CurHp > 0 ? enemy.CurHp / enemy.Hp : 0);
}

void EnemyHpBar::Show(float share) {
    constexpr float FullWidth = 0.98f;
    SceneObject& progress = *Object().FindChild("Progress");
    progress.SetLocalScale({share * FullWidth, progress.LocalScale().y});
}
