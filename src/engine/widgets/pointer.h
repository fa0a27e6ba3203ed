// How touches reach widgets. A pointer stops at the top-most widget under it that has `BlocksPointer`, and each kind of
// event goes to the nearest object, there or above, with a component that handles that kind. Every finger counts.
#pragma once

#include "engine/scene/scene_object.h"

struct PointerEvent {
    int Id = 0;
    /// In screen pixels. `Delta` is since the step before.
    Vec2 Position, Delta, PressPosition;

    Vec2 WorldPosition() const;
    /// In the space of `object`: canvas units around its pivot.
    Vec2 PositionIn(const SceneObject& object) const;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Ends every press, also one that a drag took over, that was cancelled or whose object was hidden.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the release, when that was over this object too.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// Heard by every object from the one under the pointer upwards. A lifted pointer has left.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

/// A drag begins once the pointer has moved a little, and takes the press away from any other object.
class DragHandler {
public:
    /// A pointer went down, and may yet drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    /// A drag that sets off in a direction that is refused goes to the next handler above.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each step in which the pointer moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

namespace Pointers {

/// The object at which a pointer at these screen pixels stops, or null.
SceneObject* HitTest(Vec2 position);
/// The object that a tap there would press, or null.
SceneObject* PressTarget(Vec2 position);
/// Whether the primary pointer is over a widget that stops it.
bool OverInterface();

/// The middle of the object's rectangle (or, without one, the object itself) in screen pixels.
Vec2 ScreenCenter(const SceneObject& object);

/// For the runtime: hands this step's touches to the widgets.
void Dispatch();

} // namespace Pointers
