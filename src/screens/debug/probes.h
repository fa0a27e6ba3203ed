// Small aids of the test menu.
#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"

/// A spot that does something when it has been held for half a second.
class LongTouchShowTest : public HitArea, public PressHandler, public HoverHandler {
public:
    explicit LongTouchShowTest(Delegate<> onHeld) : onHeld(std::move(onHeld)) {}

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { hold.Stop(); }
    void OnPointerExit(const PointerEvent&) override { hold.Stop(); }

private:
    Delegate<> onHeld;
    RoutineHandle hold;
};

/// Shows how often it was drawn in the last second.
class FrameRateLabel : public Label {
public:
    using Label::Label;

    void Draw(DrawList& list, const Paint& paint) const override;

private:
    void OnEnable() override { StartRoutine(Count()); }
    Routine Count();

    mutable int frames = 0;
};

/// Shows the aircraft's steering speed in the label on its object.
class ViewPlayerSpeed : public Component {
    void Update() override;
};

/// For trying paths out: flies its object back and forth along one. The S key sends `otherThing` along the second.
class MoveTest : public Component {
public:
    std::vector<Vec2> path, path2;
    Handle<SceneObject> otherThing;

private:
    void Start() override;
    void Update() override;
    Tween Shuttle(SceneObject& object) const;

    Tween t;
};
