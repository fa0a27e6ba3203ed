/*
 * Carries a boss through its fight, from spawn to explosion. Wake binds the life component, the
 * skeleton and the file's animation names; OnEnable resets everything a pooled boss may have kept;
 * StartAttack then lifts the damage guard and starts the attack routine. Meanwhile Update compares
 * HP with the wave's thresholds to drop items, and hits and death arrive as callbacks from the
 * life component. OnDisable stops the routines and tweens, so nothing started here on the boss
 * outlasts it.
 */
#include "bosses/frame/boss.h"

#include "battle/bullet_pools.h"
#include "battle/camera_service.h"
#include "battle/effects/effect_pool.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/game_config.h"
#include "battle/seams/battle_screens.h"
#include "battle/seams/pickups.h"
#include "bosses/frame/boss_file.h"
#include "data/bosses/boss_info_data.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "data/tables/enemies_data.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {

/// The battle slows at a boss's death, and comes back to speed. A popup that holds the game keeps it held, and the
/// battle's end ends the ramp.
void SlowDownForDeath() {
    // The scale drops to 0.2 at once, holds for 0.3, then climbs to 1 over a further 1.
    constexpr float Slowest = 0.2f, RampDelay = 0.3f, RampTime = 1;
    if (Time::Scale() == 0)
        return;
    Time::SetScale(Slowest);
    // Tested again at each step, because the game may be put on hold while the ramp is running.
    const auto set = [](float scale) {
        if (Time::Scale() != 0)
            Time::SetScale(scale);
    };
    // The tween belongs to the enemy pool's object, because OnDisable kills those on the boss and
    // would leave the battle slow.
    Tween::Value(EnemyPool::Instance()->Object(), Slowest, 1, RampTime, set).Delay(RampDelay);
}

} // namespace

void Boss::Atk::Fields(Archive& archive) {
    archive("bulletNum", bulletNum)("timePerShoot", timePerShoot)("bulletMoveSpeed", bulletMoveSpeed);
    // The limits are checked on reading only. A bulletNum of 0 passes; a bulletMoveSpeed of 0 does
    // not.
    if (!archive.Reading())
        return;
    // A bullet that stands still never leaves the field.
    if (bulletNum < 0 || timePerShoot < 0 || bulletMoveSpeed <= 0)
        archive.Fail("an attack needs a bulletNum and timePerShoot of 0 or more, and a bulletMoveSpeed above 0");
}

// Real numbers start at 1, so 0 marks a boss that has no file.
int Boss::Number() const {
    return file ? file->Number : 0;
}

void Boss::Wake() {
    EnemyBase = Object().Get<::BossBase>();
    EnemyBase->OnEnemyHitDam.Add(this, &Boss::OnEnemyHitDam);
    // Without a file the default names declared in the class stay in force.
    if (file) {
        DieEffectIndex = file->DieEffectIndex;
        AppearAnim = file->AppearAnim;
        IdleAnim = file->IdleAnim;
        Attack1Anim = file->Attack1Anim;
        Attack2Anim = file->Attack2Anim;
        Attack3Anim = file->Attack3Anim;
        Attack4Anim = file->Attack4Anim;
    }
    // Recorded once, before any slide has moved the view, so that OnEnable can put it back.
    viewHome = EnemyBase->ViewObj->LocalPosition();
    if (EnemyBase->RenderTran)
        Anim = MaterialSkin = EnemyBase->RenderTran->Find<Skeleton>();
}

void Boss::OnEnable() {
    // With no wave set, Update drops no items until the spawner hands over a new one.
    BossWave.reset();
    _bossHpItemIndex = 0;
    _numItem = 0;
    _effectTakeDamage = false;
    IsAttacking = false;
    // False on the first spawn, when the engine calls Start itself; true on later ones, when
    // Update has to.
    startAgain = startedBefore;
    // Holds until StartAttack, so the boss can't be hurt while it makes its entry.
    EnemyBase->NoDam = true;
    // Its last entry may have been cut short.
    EnemyBase->ViewObj->SetLocalPosition(viewHome);
    EnemyBase->InitHp(EnemiesData::Instance()->Datas.at(EnemyBase->Index), GetHpScale());
    EnemyBase->AddHealthExtraBossBattleMode(_healthExtra);
    EnemyBase->AddOnKilledListener({this, &Boss::OnEnemyDie});
    if (Anim) {
        // A boss that comes again starts from its first pose, with nothing left of its last fight.
        Anim->SetToSetupPose();
        Anim->PlayLoop(0, AppearAnim);
    }
    if (MaterialSkin)
        MaterialSkin->Flash = 0;
}

void Boss::OnDisable() {
    if (MaterialSkin)
        MaterialSkin->Flash = 0;
    // A stopped FadeTakeDamage never reaches its own last lines, so its flash and its flag are
    // cleared here.
    _effectTakeDamage = false;
    StopAllRoutines();
    Tween::KillAll(Object());
    Tween::KillAll(*EnemyBase->ViewObj);
}

float Boss::GetHpScale() const {
    const GamePlayState& state = GamePlayState::Instance();
    if (state.ModePlay != ModePlay::Normal)
        return 1;
    const auto level = Brantle::LevelService::Instance().GetById(state.CurrentLevelSelect);
    return GameData::Instance().CalculateHpScale(float(level->CombatPower));
}

void Boss::TakeWaveTuning() {
    // With no record for this number, the current tuning stays.
    if (const BossDataBase* record = BossInfoData::Instance()->Find(Number()))
        AssignBossData(*record);
}

void Boss::AssignVariableInBossBattle(const BossBattleEditDataBase& bossEditData) {
    _healthExtra = bossEditData.IncsHealthPoint;
    // Current HP is set from the new maximum, not raised by the bonus: 1000 with a bonus of 500
    // makes both 1500, whatever damage was taken before.
    EnemyBase->Hp = EnemyBase->CurHp = EnemyBase->Hp + bossEditData.IncsHealthPoint;
}

void Boss::StartAttack() {
    EnemyBase->NoDam = false;
    IsAttacking = true;
    // An inactive boss gets the flags but no attack routine.
    if (Object().ActiveInHierarchy())
        StartRoutine(AttackLoop());
}

Routine Boss::AttackLoop() {
    co_await NextFrame();
}

void Boss::Update() {
    // After the spawner has tuned it, as the engine's start is the first time.
    if (std::exchange(startAgain, false))
        Start();
    startedBefore = true;
    if (!BossWave || GamePlayState::Instance().ModePlay == ModePlay::Endless || _numItem != 0)
        return;
    const std::vector<BossHpInfor>& thresholds = BossWave->Boss.Hps;
    // Thresholds are taken in list order, one at a time, so they should run from high to low. With
    // 600 for 2 items and 300 for 1, a fall from 700 to 250 drops the 2 first, and the 1 once
    // _numItem is back to 0.
    if (_bossHpItemIndex < int(thresholds.size()) && EnemyBase->CurHp < float(thresholds[_bossHpItemIndex].Hp)) {
        const int number = thresholds[_bossHpItemIndex++].NumItem;
        _numItem = number;
        StartRoutine(SpawnItems(number));
    }
}

Routine Boss::SpawnItems(int number) {
    for (int i = 0; i < number; ++i) {
        const Vec2 offset{Random::Range(-2.f, 2.f), Random::Range(-2.f, 2.f)};
        Pickups::Current().DropItem(ItemType::LevelUp, Object().Position() + offset);
        // Counted down before the wait, so the next threshold opens with the last drop and not
        // half a second after it.
        --_numItem;
        co_await Seconds(0.5f);
    }
}

void Boss::OnEnemyHitDam() {
    BattleScreens::Current().UpdateHp(EnemyBase->CurHp);
    // Hits that land during a flash start no second one.
    if (!_effectTakeDamage && MaterialSkin)
        StartRoutine(FadeTakeDamage(MaterialSkin));
}

// Eleven quick pulses of white, which the float steps make one more than the tenth of a second suggests.
Routine Boss::FadeTakeDamage(Handle<Skeleton> skin) {
    _effectTakeDamage = true;
    constexpr float Span = 0.3f, Step = 0.14f, Duration = 0.1f, Tick = 0.01f;
    float counter = 0.7f;
    for (float timer = 0; timer < Duration; timer += Tick) {
        counter += Step;
        // The skin is tested after each wait, as it may have gone in the meantime.
        if (skin)
            skin->Flash = PingPong(counter, Span);
        co_await Seconds(Tick);
    }
    if (skin)
        skin->Flash = 0;
    _effectTakeDamage = false;
}

void Boss::OnEnemyDie() {
    EnemyBulletPool::Instance()->DespawnAll();
    GamePlayState::Instance().AddInGameScore(EnemiesData::Instance()->Datas.at(EnemyBase->Index).Score);
    CameraService::Instance().ShakeCamera(0.5f, 2);
    SlowDownForDeath();
    // This routine runs on the boss itself, so disabling the boss cuts the remaining bursts short.
    StartRoutine(SpawnEffectExplosive());
}

Routine Boss::SpawnEffectExplosive() {
    const std::vector<TemplateRef>& effects = BattleEffects::Instance().EnemyDieEffects;
    // The upper bound is left out, as in Unlike, so there are 2 or 3 bursts.
    const int bursts = Random::Range(2, 4);
    for (int burst = 0; burst < bursts; ++burst) {
        const Vec2 point = Object().Position() + Vec2{Random::Range(-2.f, 2.f), Random::Range(-2.f, 2.f)};
        // All effects of one burst share its point; an index outside the table throws.
        for (const int index : DieEffectIndex)
            EffectPool::Instance()->Pool.Spawn(effects.at(index), point);
        co_await Seconds(0.1f);
    }
}

SceneObject& Boss::Point(std::string_view name) const {
    // BuildBossBody hangs attack points and lasers alike under the skeleton's object, so Laser can
    // search here too, and the two share one set of names. A boss without a skeleton has no
    // points.
    SceneObject* point = Anim ? Anim->Object().FindChild(name) : nullptr;
    if (!point)
        throw std::out_of_range(fmt::format("boss {} has no attack point {}", Number(), name));
    return *point;
}

const TemplateRef& Boss::Bullet(std::string_view name) const {
    // Unlike Number, this needs a file. The reference returned lives in that file, which the boss
    // keeps alive.
    const auto found = file->Bullets.find(std::string(name));
    if (found == file->Bullets.end())
        throw std::out_of_range(fmt::format("boss {} has no bullet {}", Number(), name));
    return found->second;
}

LaserScript& Boss::Laser(std::string_view name) const {
    return Point(name).Get<LaserScript>();
}

void Boss::PlayLoop(int track, std::string_view animation) const {
    if (Anim)
        Anim->PlayLoop(track, animation);
}

void Boss::PlayOnce(int track, std::string_view animation) const {
    if (Anim)
        Anim->PlayOnce(track, animation);
}

void Boss::EndAttackAnim(float mixSeconds) const {
    if (Anim)
        Anim->Empty(1, mixSeconds);
}

Routine Boss::EachUnlikeTheLast() {
    // No index equals -1, so the first attack can be any. This loop adds no rest of its own; that
    // has to come from the attacks.
    for (int previous = -1;;) {
        previous = Unlike(previous, AttackCount());
        // Draws count from 0, attack numbers from 1.
        co_await RunAttack(previous + 1);
    }
}

int Boss::Unlike(int previous, int count) {
    int drawn = Random::Range(0, count);
    // Redraws until the index differs: after 1 out of 3, only 0 or 2 can follow. A single attack
    // has to repeat, and without the count test it would loop here for ever.
    while (count > 1 && drawn == previous)
        drawn = Random::Range(0, count);
    return drawn;
}
