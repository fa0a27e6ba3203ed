/*
 * Keeps at most one of the drones flying and firing, and moves it after the aircraft. OnAttach()
 * fixes each drone's index by the order of loading, and that index also picks its row in the
 * tables. Game events lead to ChangeDrone(), which hides the old drone, sets the new one's numbers
 * and starts it; an index such as -1 leaves none flying.
 */
#include "player/drones/drone_controller.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/tutorial_state.h"
#include "engine/core/time.h"
#include "player/drones/drone_attack.h"

void DroneController::OnAttach() {
    for (const TemplateRef& drone : Assets::LoadAll<Template>("Prefabs/Drones"))
        droneAttacks.emplace_back(drone->Build(&Object()).Get<DroneAttack>());
}

void DroneController::Wake() {
    EventDispatcher::AddListener<GameEvent::OnStartGame>(this, &DroneController::OnStartGame);
    EventDispatcher::AddListener<GameEvent::OnStopGame>(this, &DroneController::OnStopGame);
    EventDispatcher::AddListener<GameEvent::OnChangeDrone>(this, &DroneController::OnChangeDroneEvent);
}

void DroneController::OnChangeDroneEvent(const GameEvent::OnChangeDrone& change) {
    ChangeDrone(change.droneId);
}

void DroneController::OnStartGame(const GameEvent::OnStartGame& start) {
    if (TutorialState::InTutorialLvl)
        return ChangeDrone(-1);
    Object().SetActive(true);
    // CurrentCraft is a marker, not an index: it stands for the drone in the play state.
    ChangeDrone(start.droneId == GamePlayState::CurrentCraft ? GamePlayState::Instance().CurDroneIndex : start.droneId);
}

void DroneController::ChangeDrone(int droneIndex) {
    // Done before the index changes, as the index is what finds the old drone.
    if (DroneAttack* old = GetCurrentDroneAttack())
        old->Hide();
    currentDroneIndex = droneIndex;
    DroneAttack* drone = GetCurrentDroneAttack();
    if (!drone)
        return;

    const auto table = DronesUpgradeData::Instance();
    const DroneUpgradeData& row = table->Drones.at(droneIndex);
    // In a row of 5 levels, 7 is cut to 5 and reads Levels[4]. Level 0 takes its fire rate from
    // Levels[0] but its damage from BulletDame.
    const int level = std::min(GameData::Instance().CurrentAircraftData.Drones.at(droneIndex).Level, row.LevelCount());
    const DroneLevelData& stats = row.Levels.at(std::max(level, 1) - 1);
    drone->SetAttackData(stats.FireRate, level > 0 ? stats.Dam : row.BulletDame);
    drone->StartAttack();
}

DroneAttack* DroneController::GetCurrentDroneAttack() const {
    return HasIndex(droneAttacks, currentDroneIndex) ? droneAttacks[currentDroneIndex].Get() : nullptr;
}

void DroneController::StartAttack() {
    if (DroneAttack* drone = GetCurrentDroneAttack())
        drone->StartAttack();
}

void DroneController::StopAttack() {
    if (DroneAttack* drone = GetCurrentDroneAttack())
        drone->StopAttack();
}

void DroneMovement::Update() {
    constexpr float Speed = 50;
    // A frame of 0.01 seconds covers half of the gap; from 0.02 on, the clamp puts it on the
    // anchor instead of beyond it.
    SetPosition(Lerp(Position(), anchor->Position(), Clamp01(Speed * Time::Delta())));
}

void DronePositionMovement::MoveFollowTarget(Vec2 delta) {
    constexpr float Leash = 1.28f;
    // Starting from the origin, this caps the length of the new offset: 1 plus 2 * 0.3 makes 1.6,
    // cut to 1.28.
    Object().SetLocalPosition(MoveTowards({}, Object().LocalPosition() + 2.0f * delta, Leash));
}
