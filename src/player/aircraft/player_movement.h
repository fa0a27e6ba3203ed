// Steers the aircraft by touch: by the finger's motion, or to a point just above the finger.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class PlayerMovement : public Component {
public:
    static constexpr float RangeMoveX = 3, RangeMoveY = 5;

    /// The sensitivity, and the same while a finger is steering and 0 while none is.
    float MaxMoveSpeed = 1;
    float MoveSpeed = 0;
    /// In each step of steering: where the aircraft was, less where it is now.
    Signal<Vec2> DroneMovement;

    void OnMoveSpeedChanged(float speed) { MoveSpeed = speed; }

private:
    void Wake() override;
    void OnDisable() override { Lock(); }
    void Update() override;

    void OnStartAttack();
    void CallOnRevive() { Lock(); }
    void Lock() { _isLock = _isDown = false; }
    void BeginPress();
    void Steer();

    /// True while the controls work, whatever its name says.
    bool _isLock = false;
    /// A press began outside the interface and is still held.
    bool _isDown = false;
    Vec2 _targetPosition, _oldMousePosition;
};
