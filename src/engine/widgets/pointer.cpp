/*
 * Turns the touches of each step into press, hover and drag events. Dispatch passes every touch to
 * the Gesture kept under its id, which finds the object under the finger with Pointers::HitTest
 * and climbs from there to the handlers. A gesture holds at most one pressed and one dragged
 * object; `grabbed` lists those that may still take the drag. All gestures share one map, through
 * which a finger learns what the others hold. Handlers run in the middle of this and may hide or
 * destroy objects, so objects are kept as handles and tested again before use.
 */
#include "engine/widgets/pointer.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"

#include <map>

namespace {

/// In canvas units: enough that a fingertip rolling during a tap is still a tap.
constexpr float DragThreshold = 24;

// A widget scaled to nothing has no inverse transform and covers no point.
bool Covers(const Widget& widget, Vec2 world) {
    const Rect rect = widget.RectTrans().LocalRect();
    const Affine& toWorld = widget.Object().ToWorld();
    return toWorld.Determinant() != 0 && rect.Contains(toWorld.InversePoint(world));
}

// Children are asked before their parent and the last child first, so what lies later in the tree
// wins. An inactive object, a group that lets pointers through or a mask that misses the point
// rules out its whole subtree.
SceneObject* HitUnder(SceneObject& object, Vec2 world) {
    if (!object.ActiveSelf())
        return nullptr;
    if (const auto* group = FindEnabled<CanvasGroup>(object); group && !group->BlocksPointer)
        return nullptr;
    if (const auto* mask = FindEnabled<Mask>(object); mask && !mask->RectTrans().WorldRect().Contains(world))
        return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i)
        if (SceneObject* hit = HitUnder(object.Child(i), world))
            return hit;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* widget = dynamic_cast<const Widget*>(&object.ComponentAt(i));
        if (widget && widget->Enabled() && widget->BlocksPointer && Covers(*widget, world))
            return &object;
    }
    return nullptr;
}

// Every CanvasGroup from here up to the root must allow it; one that refuses locks all below it.
bool Interactable(const SceneObject& object) {
    const auto* group = FindEnabled<CanvasGroup>(object);
    return (!group || group->Interactable) && (!object.Parent() || Interactable(*object.Parent()));
}

/// The objects from `hit` upwards that handle this kind of event, nearest first.
template <class Handler>
std::vector<Handle<SceneObject>> HandlersFrom(SceneObject* hit) {
    std::vector<Handle<SceneObject>> found;
    for (SceneObject* object = hit; object; object = object->Parent())
        if (object->ActiveInHierarchy() && FindEnabled<Handler>(*object) && Interactable(*object))
            found.emplace_back(object);
    return found;
}

/// A press on a locked button is lost: it was not meant for whatever can be pressed around it.
SceneObject* PressHandlerFrom(SceneObject* hit) {
    for (SceneObject* object = hit; object; object = object->Parent())
        if (FindEnabled<PressHandler>(*object))
            return Interactable(*object) ? object : nullptr;
    return nullptr;
}

/// An event that ends something also reaches handlers that have been switched off since it began.
enum class Reach { Live, All };

template <class Handler>
void Send(Handle<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Live) {
    // The handle and the count are read afresh in each round, because a handler may destroy the
    // object or remove components.
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && (reach == Reach::All || component.ActiveAndEnabled()))
            Guarded("A pointer handler", [&] { (handler->*method)(event); });
    }
}

/// One pointer, from its press to its release.
class Gesture {
public:
    void Advance(const Touch& touch);

private:
    /// A second finger on a button or a list that is already held does nothing.
    static bool Taken(const Handle<SceneObject>& object);

    void Begin();
    void Hover(SceneObject* hit);
    void Drag();
    void TryBeginDrag();
    void Release(bool cancelled);
    // The handle is emptied before the handler runs, so one press ends once, even if several paths
    // get here. EndDrag does the same.
    void EndPress() { Send(std::exchange(pressed, {}), &PressHandler::OnPointerUp, event, Reach::All); }
    void EndDrag() { Send(std::exchange(dragged, {}), &DragHandler::OnEndDrag, event, Reach::All); }

    PointerEvent event;
    Handle<SceneObject> pressed, dragged;
    std::vector<Handle<SceneObject>> hovered, grabbed;
    float threshold = 0;
};

PerRun<std::map<int, Gesture>> gestures;

void Gesture::Advance(const Touch& touch) {
    event = {touch.Id, touch.Position, touch.Delta, event.PressPosition};
    if (touch.Phase == TouchPhase::Began)
        return Begin();

    // An object hidden under the finger is let go now rather than at the release, and its handlers
    // still hear the end.
    if (pressed && !pressed->ActiveInHierarchy())
        EndPress();
    if (dragged && !dragged->ActiveInHierarchy())
        EndDrag();
    // Before the release below, so that movement in the finger's last step still counts for the
    // drag.
    if (touch.Delta != Vec2{})
        Drag();
    if (touch.Held())
        Hover(Pointers::HitTest(event.Position));
    else
        Release(touch.Phase == TouchPhase::Cancelled);
}

bool Gesture::Taken(const Handle<SceneObject>& object) {
    return std::ranges::any_of(
        *gestures, [&](const auto& entry) { return entry.second.pressed == object || entry.second.dragged == object; });
}

void Gesture::Begin() {
    event.PressPosition = event.Position;
    SceneObject* hit = Pointers::HitTest(event.Position);
    if (!hit)
        return;
    // The threshold is in canvas units and touches are in pixels: at 1.5 pixels per unit, 24
    // becomes 36.
    threshold = DragThreshold * hit->FindInParents<Canvas>()->PixelsPerUnit();
    grabbed = HandlersFrom<DragHandler>(hit);
    std::erase_if(grabbed, Taken);
    if (const Handle<SceneObject> target = PressHandlerFrom(hit); !Taken(target))
        pressed = target;

    Hover(hit);
    for (const auto& object : grabbed)
        Send(object, &DragHandler::OnGrab, event);
    Send(pressed, &PressHandler::OnPointerDown, event);
}

// Objects in both the old and the new list hear nothing. Exits go out before enters, and a null
// hit makes the pointer leave everything.
void Gesture::Hover(SceneObject* hit) {
    const auto before = std::exchange(hovered, HandlersFrom<HoverHandler>(hit));
    for (const auto& object : before)
        if (std::ranges::count(hovered, object) == 0)
            Send(object, &HoverHandler::OnPointerExit, event, Reach::All);
    for (const auto& object : hovered)
        if (std::ranges::count(before, object) == 0)
            Send(object, &HoverHandler::OnPointerEnter, event);
}

void Gesture::Drag() {
    // Measured from the press, not from the last step, so slow movement adds up. If every handler
    // refuses, `grabbed` stays filled and they are asked again at the next movement.
    if (!grabbed.empty() && Distance(event.PressPosition, event.Position) > threshold)
        TryBeginDrag();
    Send(dragged, &DragHandler::OnDrag, event);
}

void Gesture::TryBeginDrag() {
    const auto willing = [&](const Handle<SceneObject>& object) {
        const auto* handler = object && object->ActiveInHierarchy() ? FindEnabled<DragHandler>(*object) : nullptr;
        // Taken also counts this gesture's own press, so the object that it pressed has to be let
        // through first.
        return handler && (object == pressed || !Taken(object)) &&
               handler->AcceptsDrag(event.Position - event.PressPosition);
    };
    const auto found = std::ranges::find_if(grabbed, willing);
    if (found == grabbed.end())
        return;
    dragged = *found;
    grabbed.clear();
    // An object that handles both keeps its press along with the drag, and can still be clicked at
    // the release.
    if (pressed != dragged)
        EndPress();
    Send(dragged, &DragHandler::OnBeginDrag, event);
}

void Gesture::Release(bool cancelled) {
    // Copied because EndPress empties `pressed`, while the click below still needs the object.
    const Handle<SceneObject> released = pressed;
    EndPress();
    if (released && !cancelled) {
        // Only now, when a button that shrank under the finger has its size back.
        Hover(Pointers::HitTest(event.Position));
        // Sliding off a button and lifting there gives it the up event but no click.
        if (Pointers::PressTarget(event.Position) == released.Get())
            Send(released, &PressHandler::OnPointerClick, event);
    }
    EndDrag();
    Hover(nullptr);
}

} // namespace

Vec2 PointerEvent::WorldPosition() const {
    return Screen::ToWorld(Position);
}

Vec2 PointerEvent::PositionIn(const SceneObject& object) const {
    return object.ToWorld().InversePoint(WorldPosition());
}

SceneObject* Pointers::HitTest(Vec2 position) {
    // Walked from the back of the list, so the front canvas gets the first say.
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) // NOLINT(modernize-loop-convert)
        if (SceneObject* hit = HitUnder((*canvas)->Object(), Screen::ToWorld(position)))
            return hit;
    return nullptr;
}

SceneObject* Pointers::PressTarget(Vec2 position) {
    return PressHandlerFrom(HitTest(position));
}

bool Pointers::OverInterface() {
    return HitTest(Input::PointerPosition()) != nullptr;
}

Vec2 Pointers::ScreenCenter(const SceneObject& object) {
    const auto* rect = object.Find<RectTransform>();
    return Screen::ToPixel(rect ? rect->WorldRect().Center() : object.Position());
}

void Pointers::Dispatch() {
    // The entry is dropped only after its last Advance, which still needs the pressed and dragged
    // objects. A later press with the same id then starts with an empty gesture.
    for (const Touch& touch : Input::Touches()) {
        (*gestures)[touch.Id].Advance(touch);
        if (!touch.Held())
            gestures->erase(touch.Id);
    }
}
