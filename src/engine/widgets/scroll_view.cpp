#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/widgets/canvas_group.h"

#include <glm/common.hpp>

namespace {

/// The share of its speed that a glide keeps from one step to the next.
constexpr float Friction = 0.967f;
/// Per second; critically damped, so the content returns to an end without swinging past it.
constexpr float SpringRate = 16;
constexpr float RestSpeed = 8, RestDistance = 0.5f;
/// How much of a drag past an end is followed at first.
constexpr float Give = 0.55f;

/// How far the content follows a pull past an end: less and less, and never a whole `window`.
Vec2 Stretched(Vec2 pull, Vec2 window) {
    return pull * Give / (glm::abs(pull) * Give / window + 1.0f);
}

Vec2 PullFor(Vec2 stretch, Vec2 window) {
    return stretch / Give / glm::max(1.0f - glm::abs(stretch) / window, 0.01f);
}

Vec2 WindowOf(const RectTransform& rect) {
    return glm::max(rect.Size(), 1.0f);
}

} // namespace

void ScrollView::OnAttach() {
    Object().GetOrAdd<Mask>().BlocksPointer = true;
    const Place fromLeft{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left};
    const Place fromCorner = Place::At(Anchor::TopLeft, {});
    content = AddRect(Object(), "Content",
                      axes == Axes::Vertical     ? Place::AlongTop(0)
                      : axes == Axes::Horizontal ? fromLeft
                                                 : fromCorner);
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::SetContent(RectTransform& value) {
    content = value;
    lastPosition = value.AnchoredPosition();
    dragging = false;
    StopMovement();
}

void ScrollView::ScrollTo(Vec2 anchor) {
    RefreshLayout(Object());
    const Rect limits = Limits();
    JumpTo(limits.max - limits.Size() * anchor);
}

void ScrollView::CenterOn(const SceneObject& item) {
    RefreshLayout(Object());
    // Through local placements, which still hold while a page that pops in is scaled to nothing.
    const auto* rect = item.Find<RectTransform>();
    Vec2 center = rect ? rect->LocalRect().Center() : Vec2{};
    for (const SceneObject* at = &item; at && at != &Object(); at = at->Parent())
        center = Affine::Of(at->LocalPosition(), at->LocalRotation(), at->LocalScale()).Point(center);
    JumpTo(content->AnchoredPosition() + RectTrans().LocalRect().Center() - center);
}

void ScrollView::JumpTo(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition(now + Along(position - Overshoot(position) - now));
    StopMovement();
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // A lone view takes any drag, however crooked; within another, it leaves that one its direction.
    const bool nested = Object().Parent() && Object().Parent()->FindInParents<DragHandler>();
    return !nested || Length(Along(direction)) >= Length(direction - Along(direction));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content)
        return;
    dragging = true;
    pointerAtGrip = PointerEvent{.Position = event.Position - event.Delta}.PositionIn(Object());
    lastPosition = content->AnchoredPosition();
    const Vec2 stretch = Overshoot(lastPosition);
    contentAtGrip = lastPosition - stretch + PullFor(stretch, WindowOf(RectTrans()));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !content)
        return;
    const Vec2 wanted = contentAtGrip + Along(event.PositionIn(Object()) - pointerAtGrip);
    const Vec2 pull = Overshoot(wanted);
    content->SetAnchoredPosition(wanted - pull + (Elastic ? Stretched(pull, WindowOf(RectTrans())) : Vec2{}));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
    if (!Inertia)
        StopMovement();
    else if (content && content->AnchoredPosition() != lastPosition)
        MeasureVelocity(); // On a slow machine the whole of a flick may come with its release.
}

void ScrollView::MeasureVelocity() {
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / Time::RealDelta, 0.4f);
}

void ScrollView::LateUpdate() {
    if (!content)
        return;
    if (dragging)
        MeasureVelocity();
    else
        Glide();
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        OnScrolled.Raise();
}

void ScrollView::Glide() {
    // Rows that were added in this step may have moved the ends.
    if (Overshoot(content->AnchoredPosition()) != Vec2{})
        RefreshLayout(Object());

    Vec2 position = content->AnchoredPosition();
    const Vec2 overshoot = Overshoot(position);
    for (int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (const float over = overshoot[axis]; over != 0) {
            const float decay = std::exp(-SpringRate * Time::RealDelta);
            const float drive = (speed + SpringRate * over) * Time::RealDelta;
            const float left = (over + drive) * decay;
            const bool home = std::abs(left) < RestDistance;
            position[axis] += (home ? 0 : left) - over;
            speed = home ? 0 : (speed - SpringRate * drive) * decay;
        } else {
            speed = std::abs(speed) < RestSpeed ? 0 : speed * Friction;
            position[axis] += speed * Time::RealDelta;
        }
    }
    if (!Elastic && Overshoot(position) != Vec2{})
        return JumpTo(position);
    content->SetAnchoredPosition(position);
}

Vec2 ScrollView::Along(Vec2 v) const {
    return {axes == Axes::Vertical ? 0 : v.x, axes == Axes::Horizontal ? 0 : v.y};
}

Rect ScrollView::Limits() const {
    const Rect window = RectTrans().LocalRect();
    // Content that is smaller than the window counts as filling it, and so rests where its pivot says.
    const Vec2 size = glm::max(content->Size() * content->Object().LocalScale(), window.Size());
    const Vec2 origin = content->Object().LocalPosition() - content->AnchoredPosition();
    const Vec2 highest = window.min + size * content->Pivot() - origin;
    return {highest - (size - window.Size()), highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect limits = Limits();
    const Vec2 over = Along(position - glm::clamp(position, limits.min, limits.max));
    // Rounding must not keep the spring awake.
    return Length(over) < 0.01f ? Vec2{} : over;
}
