// Holds every drone of the roster under the aircraft, flies the chosen one, and trails after the aircraft with it.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/game_event.h"

class DroneAttack;

class DroneController : public Component {
public:
    /// An index outside the roster is no drone. The drone fires from this moment.
    void ChangeDrone(int droneIndex);
    void StartAttack();
    void StopAttack();

    int GetCurrentDroneIndex() const { return currentDroneIndex; }
    DroneAttack* GetCurrentDroneAttack() const;

private:
    void OnAttach() override;
    void Wake() override;
    void OnStartGame(const GameEvent::OnStartGame& start);
    void OnStopGame() { Object().SetActive(false); }
    void OnChangeDroneEvent(const GameEvent::OnChangeDrone& change);

    int currentDroneIndex = -1;
    std::vector<Handle<DroneAttack>> droneAttacks;
};

/// Eases its object towards the drone's anchor.
class DroneMovement : public Component {
public:
    explicit DroneMovement(SceneObject& anchor) : anchor(anchor) {}

private:
    void Update() override;

    Handle<SceneObject> anchor;
};

/// The anchor. It swings out against the aircraft's motion, and stays there when the aircraft stops.
class DronePositionMovement : public Component {
public:
    void MoveFollowTarget(Vec2 delta);
};
