#include "player/aircraft/player_movement.h"

#include "battle/game_config.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/pointer.h"
#include "framework/events/game_event.h"

namespace {

/// The point of the play field's plane under a point of the screen, without the camera's offset, so that a shake
/// does not steer.
Vec2 GetWorldPositionOnPlane(Vec2 screenPosition) {
    return Screen::ToWorld(screenPosition);
}

Vec2 GetMousePosition() {
    return GetWorldPositionOnPlane(Input::PointerPosition());
}

} // namespace

// Not on being enabled, which happens in the middle of the very event that it must hear.
void PlayerMovement::Wake() {
    EventDispatcher::AddListener<GameEvent::OnStartAttack>(this, &PlayerMovement::OnStartAttack);
    EventDispatcher::AddListener<GameEvent::OnRevive>(this, &PlayerMovement::CallOnRevive);
}

// A finger that is already on the glass must be lifted first: only a press made while the controls work steers.
void PlayerMovement::OnStartAttack() {
    _isLock = true;
}

void PlayerMovement::Update() {
    if (!_isLock)
        return;
    if (Input::PointerDown())
        BeginPress();
    _isDown = _isDown && Input::PointerHeld();
    MoveSpeed = _isDown ? MaxMoveSpeed : 0;
    if (_isDown)
        Steer();
}

void PlayerMovement::BeginPress() {
    _isDown = !Pointers::OverInterface();
    _oldMousePosition = GetMousePosition();
    _targetPosition = Position();
}

void PlayerMovement::Steer() {
    constexpr float TopSpeed = 100;
    const Vec2 finger = GetMousePosition();
    const Vec2 motion = finger - std::exchange(_oldMousePosition, finger);
    const Vec2 wanted = GameConfig::MoveMode == 0 ? finger + Vec2{0, 1} : _targetPosition + motion * MoveSpeed;
    _targetPosition = {std::clamp(wanted.x, -RangeMoveX, RangeMoveX), std::clamp(wanted.y, -RangeMoveY, RangeMoveY)};

    const Vec2 before = Position();
    SetPosition(MoveTowards(before, _targetPosition, TopSpeed * Time::Delta()));
    DroneMovement.Raise(before - Position());
}
