/*
 * Runs the test menu's aids, which time a hold, count draws, read the steering speed and try out
 * paths.
 */
#include "screens/debug/probes.h"

#include "engine/core/format.h"
#include "engine/input/input.h"
#include "player/aircraft/player_controller.h"
#include "player/aircraft/player_movement.h"

void LongTouchShowTest::OnPointerDown(const PointerEvent&) {
    // A second press starts the half second afresh instead of leaving two waits running.
    hold.Stop();
    hold = After(Seconds(0.5f), [this] { onHeld(); });
}

void FrameRateLabel::Draw(DrawList& list, const Paint& paint) const {
    ++frames;
    Label::Draw(list, paint);
}

Routine FrameRateLabel::Count() {
    // The exchange reads and clears the count in one step, so each text covers only the time since
    // the last: 60 draws read "60 FPS".
    for (frames = 0;; SetText(Format("{0} FPS", std::exchange(frames, 0))))
        co_await RealSeconds(1);
}

void ViewPlayerSpeed::Update() {
    Object().Get<Label>().SetText(FormatValue(PlayerController::Instance->Object().Get<PlayerMovement>().MoveSpeed));
}

Tween MoveTest::Shuttle(SceneObject& object) const {
    return Tween::Path(object, path, 1, PathType::Linear).Delay(2).Loops(Forever, Loop::Yoyo);
}

void MoveTest::Start() {
    t = Shuttle(Object());
    Tween::Path(Object(), path, 5, PathType::Linear);
}

void MoveTest::Update() {
    if (!Input::KeyDown("s"))
        return;
    path = path2;
    t.Kill();
    t = Shuttle(*otherThing);
}
