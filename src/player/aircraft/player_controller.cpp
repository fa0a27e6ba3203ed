/*
 * Takes the aircraft through a battle: a start event brings it in from below with a ship and a
 * bullet level, an attack event hands it to the finger, and a hit, a win or a stop takes it away.
 * A hit switches the object off and leaves a delayed call to choose between a life card and
 * onPlayerHitBullet. The card and RevivePlayer both lead to Revive and then FinishRevive, whose
 * OnRevive event comes back here to restart the entry and the fire. The flags won and _isUnDead
 * decide whether a hit counts. DroneController must be set before the first start, as MoveAppear
 * uses it unchecked.
 */
#include "player/aircraft/player_controller.h"

#include "battle/bullet_pools.h"
#include "battle/effects/effect_pool.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "battle/seams/battle_screens.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/modes/ladder/boss_battle_records.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/graphic.h"
#include "framework/utilities/game_define.h"
#include "player/aircraft/player_movement.h"
#include "player/cards/bomb.h"
#include "player/cards/life_card.h"
#include "player/drones/drone_controller.h"
#include "player/weapons/player_attack.h"

namespace {

/// Only the glowing core can be hit.
constexpr float CoreRadius = 0.08f;

} // namespace

void PlayerController::Effects::Fields(Archive& archive) {
    archive("Die", Die)("Revive", Revive)("LevelUp", LevelUp)("Power", Power)("ChangeShip", ChangeShip);
    archive("Bomb", Bomb)("HalloweenItem", HalloweenItem);
}

void PlayerController::OnAttach() {
    Aircraft::OnAttach();
    Instance = this;
    effects = Assets::Get<Effects>("AircraftEffects");

    Object().Tag = GameTag::PlayerTag;
    Object().Layer = BattleLayer::Aircraft;
    Object().Add<CircleCollider>(CoreRadius);
    Depths::Aircraft.Place(Object().Add<SpriteRenderer>("battle/skills/core"), 2);
    movement = Object().Add<PlayerMovement>();
    // Steering stays off until SetPlayerStartGame, so the finger can't disturb the entry.
    movement->SetEnabled(false);

    _playerContainer = Object().AddChild("Ships");
    // The order in which the ships are built is their index in ChangePlayer, so it must agree with
    // the ship ids.
    for (const TemplateRef& ship : Assets::LoadAll<Template>("Prefabs/Ships"))
        ship->Build(_playerContainer.Get());
}

// The listeners are added here and not on enabling, because OnStartGame has to reach an aircraft
// that a death or a stop has switched off.
void PlayerController::Wake() {
    HideAllPlayers();
    EventDispatcher::AddListener<GameEvent::OnStartAttack>(this, &PlayerController::OnStartAttack);
    EventDispatcher::AddListener<GameEvent::OnStartGame>(this, &PlayerController::OnStartGame);
    EventDispatcher::AddListener<GameEvent::OnStopGame>(this, &PlayerController::OnStopGame);
    EventDispatcher::AddListener<GameEvent::OnRevive>(this, &PlayerController::OnRevive);
}

void PlayerController::HideAllPlayers() {
    for (int index = 0; index < _playerContainer->ChildCount(); ++index)
        _playerContainer->Child(index).SetActive(false);
}

// A killed fade leaves the ships at whatever opacity it had reached, hence the reset to 1. IsSuper
// is left alone, but with no time remaining the next Update ends super mode, unless IsCustomSuper
// holds it.
void PlayerController::OnDisable() {
    Tween::KillAll(*_playerContainer);
    SetOpacity(1);
    _timeSuper = 0;
    _isUnDead = false;
}

// The start

void PlayerController::OnStartGame(const GameEvent::OnStartGame& start) {
    won = false;
    Object().SetActive(true);
    // CurrentCraft is a marker and not an index: it stands for the ship that the player has
    // selected.
    ChangePlayer(start.shipId == GamePlayState::CurrentCraft ? GamePlayState::Instance().CurPlayerIndex : start.shipId);
    MoveAppear();
    UseItem(start.itemId);
}

// From -10 to -4 at 5 units a second, the entry takes 1.2 seconds. Older tweens go first, or they
// would pull against the new one.
void PlayerController::MoveAppear() {
    constexpr Vec2 Below{0, -10};
    Tween::KillAll(Object());
    SetPosition(Below);
    DroneController->SetPosition(Below);
    Tween::Move(Object(), {0, -4}, 5).SpeedBased();
}

void PlayerController::UseItem(int itemUse) {
    // One item lasts for a whole run up the boss ladder.
    const bool reused = GamePlayState::Instance().ModePlay == ModePlay::Boss && (*BossBattlePlayInfo::PlayTime)++ > 0;
    // Items 0, 1 and 2 start at bullet level 3, 5 and 10. Any other item, such as BombItem (3), or
    // one that could not be used, starts at level 1.
    constexpr std::array Levels{3, 5, 10};
    const bool used = GameData::Instance().PlayerInfo.UseItem(itemUse, reused);
    SetPlayerBulletLevel(used && HasIndex(Levels, itemUse) ? Levels[itemUse] : 1);
}

void PlayerController::StartAttack() {
    CurPlayer->StartAttack();
    DroneController->StartAttack();
}

void PlayerController::OnStartAttack() {
    if (won)
        return;
    SetPlayerStartGame();
    // The entry may still be under way, and its tween would fight the steering for the position.
    Tween::KillAll(Object());
}

void PlayerController::SetPlayerStartGame() {
    movement->SetEnabled(true);
    movement->MaxMoveSpeed = GameConfig::Sensitive();
    if (CurPlayer)
        CurPlayer->StartAttack();
}

// Weapons

void PlayerController::SetPlayerBulletLevel(int level) {
    _playerBulletLevel = std::clamp(level, 1, MaxBulletLevel);
    BattleScreens::Current().ShowBulletLevel(_playerBulletLevel);
}

void PlayerController::ChangePlayer(int playerIndex) {
    PlayerAttack& next = _playerContainer->Child(playerIndex).Get<PlayerAttack>();
    // The old ship leaves super mode and stops firing before it is hidden. There is none on the
    // first call.
    if (CurPlayer) {
        CurPlayer->EndNewSuper();
        CurPlayer->StopAttack();
        CurPlayer->Object().SetActive(false);
    }
    CurPlayer = next;
    next.Object().SetActive(true);
    if (GamePlayState::Instance().IsStarting)
        next.StartAttack();
    // In super mode the new ship shows what it fires then (a beam that hurt unseen otherwise); the time runs on.
    if (IsSuper)
        next.StartNewSuper();
}

void PlayerController::SetSuper() {
    IsSuper = true;
    CurPlayer->StartNewSuper();
    _timeSuper = CurPlayer->GetSuperTime();
}

void PlayerController::Update() {
    if (!IsSuper || IsCustomSuper)
        return;
    _timeSuper -= Time::Delta();
    if (_timeSuper <= 0) {
        IsSuper = false;
        CurPlayer->EndNewSuper();
    }
}

void PlayerController::ThrowBomb() {
    if (GameData::Instance().PlayerInfo.UseItem(BombItem, false))
        DetonateBomb(BombReach::Bodies);
}

// Death and revival

void PlayerController::OnTriggerStay(Collider& other) {
    if (other.Tag() == GameTag::EnemyTag || other.Tag() == GameTag::Rock || other.Tag() == GameTag::BossTag)
        PlayerHitBullet();
}

// The hit that kills switches the object off, so a second one in the same frame stops at the check
// of ActiveInHierarchy and can't start another death.
void PlayerController::PlayerHitBullet() {
    if (_isUnDead || won || !Object().ActiveInHierarchy())
        return;
    BulletPool::Instance()->DespawnAll();
    DroneBulletPool::Instance()->DespawnAll();
    EffectPool::Instance()->Pool.Spawn(effects->Die, Position());
    pendingStep = Tween::DelayedCall(this, 1.5f, &PlayerController::CheckLifeCard).RealTime();
    DroneController->Object().SetActive(false);
    Object().SetActive(false);
}

void PlayerController::CheckLifeCard() {
    if (GameData::Instance().CheckCardType(CardType::Life) && LifeCard::IsCanRevive()) {
        LifeCard::UseLife();
        Revive();
    } else {
        onPlayerHitBullet.Raise();
    }
}

void PlayerController::RevivePlayer() {
    Time::SetScale(1);
    Revive();
}

void PlayerController::Revive() {
    GamePlayState::Instance().IsRevive = true;
    // Halves the bullet level, rounding up: 7 becomes 8 and then 4, 10 becomes 5, and 1 stays 1.
    if (_playerBulletLevel % 2 != 0)
        SetPlayerBulletLevel(_playerBulletLevel + 1);
    SetPlayerBulletLevel(_playerBulletLevel / 2);
    MoveAppear();
    Object().SetActive(true);
    // Being switched off cleared this flag, so it is set again to cover the time until FadeRevived
    // takes over.
    _isUnDead = true;
    PlayOnEveryShip("Idle_2");
    pendingStep.Kill();
    pendingStep = Tween::DelayedCall(this, 0.1f, &PlayerController::FinishRevive).RealTime();
}

void PlayerController::FinishRevive() {
    StartRoutine(FadeRevived());
    ShowEffect(effects->Revive);
    // The drones, switched off by the hit, must be active before the event, since OnRevive makes
    // them attack.
    DroneController->Object().SetActive(true);
    EventDispatcher::Dispatch<GameEvent::OnRevive>();
}

void PlayerController::OnRevive() {
    MoveAppear();
    StartAttack();
}

// Forty passes of 0.05 seconds give 2 seconds without harm. The number of passes must be even for
// the yoyo to end at full opacity.
Routine PlayerController::FadeRevived() {
    constexpr int Fades = 40;
    constexpr float Fade = 0.05f;
    _isUnDead = true;
    const auto show = [this](float opacity) { SetOpacity(opacity); };
    Tween::Value(*_playerContainer, 1, 0, Fade, show).Loops(Fades, Loop::Yoyo);
    co_await Seconds(Fades * Fade);
    SetOpacity(1);
    _isUnDead = false;
    PlayOnEveryShip("Idle_1");
}

// Opacity starts at 0.7 + 0.3 = 1, falls to 0.3 after 0.075 seconds and is back at 1 after 0.15,
// which makes ten flickers in the 1.5 seconds.
Routine PlayerController::FadeUndead() {
    constexpr float Span = 0.7f, Faintest = 0.3f, Duration = 1.5f, Tick = 0.01f, StepPerTick = 0.093333334f;
    _isUnDead = true;
    // A tick is shorter than a step, so the ticks are worked out from the time.
    const auto show = [this](float seconds) {
        SetOpacity(PingPong(Span + StepPerTick * seconds / Tick, Span) + Faintest);
    };
    co_await Tween::Value(*_playerContainer, 0, Duration, Duration, show).Ease(Ease::Linear).Finished();
    SetOpacity(1);
    _isUnDead = false;
}

void PlayerController::Undead(Graphic& thisBtn) {
    _isUnDead = !_isUnDead;
    thisBtn.Tint = _isUnDead ? Color{0, 1, 0} : Color{1, 0, 0};
}

// The end

void PlayerController::SetPlayerWin() {
    won = true;
    // If a death is still waiting for its next step, the win cancels it, so that neither a revival
    // nor onPlayerHitBullet follows.
    pendingStep.Kill();
    BulletPool::Instance()->DespawnAll();
    EnemyBulletPool::Instance()->DespawnAll();
    movement->SetEnabled(false);
    CurPlayer->StopAttack();
    DroneController->StopAttack();
    Tween::KillAll(Object());
    Tween::MoveY(Object(), 10, 15).SpeedBased().Ease(Ease::Linear);

    const GamePlayState& state = GamePlayState::Instance();
    if (state.ModePlay == ModePlay::Normal && !state.IsTry && !TutorialState::InTutorialLvl)
        After(Seconds(2.5f), [] { BattleScreens::Current().CheckShowWin(); });
}

void PlayerController::OnStopGame() {
    // The pending step runs even while the aircraft is inactive, so switching the object off would
    // not stop it.
    pendingStep.Kill();
    Object().SetActive(false);
}

// Looks. Every ship is treated alike, so that a change of ship in the middle of a revival shows the same.

void PlayerController::SetOpacity(float opacity) {
    for (int i = 0; i < ShipCount(); ++i)
        _playerContainer->Child(i).Get<PlayerAttack>().ShipAni().Tint.a = opacity;
}

void PlayerController::PlayOnEveryShip(std::string_view animation) {
    for (int i = 0; i < ShipCount(); ++i)
        _playerContainer->Child(i).Get<PlayerAttack>().ShipAni().PlayLoop(0, animation);
}

// Appears at the centre of the field and stays there, whereas ShowEffect ties its effect to the
// aircraft.
void PlayerController::ShowBombEffect() const {
    EffectPool::Instance()->Pool.Spawn(effects->Bomb, Vec2{}, 0.0f);
}

void PlayerController::ShowEffect(const TemplateRef& effect) const {
    EffectPool::Instance()->Pool.Spawn(effect, Position(), 0.0f).ParentTransform(Object());
}
