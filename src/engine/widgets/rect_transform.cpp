/*
 * Keeps a rectangle in step with its parent's and with its object's local position. Nothing is
 * pushed when an object is moved or gets a new parent: readers call Refresh, which compares with
 * what was last applied and takes up the difference. Apply then writes the object's position and
 * the rectangle, and refreshes the children if the shape changed.
 */
#include "engine/widgets/rect_transform.h"

#include <glm/common.hpp>

Place Place::Fill(Padding padding) {
    // Padding of 10 left and 30 right gives a position of -10 and a size delta of -40 in x. In y
    // the bottom comes first, as y points up.
    return {.position = Vec2{padding.left - padding.right, padding.bottom - padding.top} / 2.0f,
            .sizeDelta = -padding.Total()};
}

Place Place::AlongTop(float height, float inset, float margin) {
    return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -inset}, {-2 * margin, height}};
}

Place Place::AlongBottom(float height, float inset, float margin) {
    return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, inset}, {-2 * margin, height}};
}

Place Place::WithPivot(Vec2 newPivot) const {
    // The position moves along so that the rectangle stays put: at a width of 100, going from
    // pivot 0 to 0.5 adds 50.
    return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * sizeDelta, sizeDelta};
}

const Place& RectTransform::GetPlace() const {
    Refresh();
    return place;
}

void RectTransform::SetPlace(const Place& value) {
    // A copy, as `value` may be this very place, which reading it afresh below can rewrite.
    const Place wanted = value; // NOLINT(performance-unnecessary-copy-initialization)
    if (wanted == GetPlace())
        return;
    place = wanted;
    Apply();
}

void RectTransform::Set(Vec2 Place::*field, Vec2 value) {
    Place changed = GetPlace();
    changed.*field = value;
    SetPlace(changed);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Place changed = GetPlace();
    changed.anchorMin = min;
    changed.anchorMax = max;
    SetPlace(changed);
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - place.sizeDelta * place.pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + place.sizeDelta;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Needs no Refresh first, since that rewrites only the position, which is replaced here.
    // Offsets 10 and 110 with pivot 0.5 give position 60 and size delta 100.
    SetPlace({place.anchorMin, place.anchorMax, place.pivot, min + (max - min) * place.pivot, max - min});
}

Vec2 RectTransform::Size() const {
    Refresh();
    return parentRect.Size() * (place.anchorMax - place.anchorMin) + place.sizeDelta;
}

void RectTransform::SetSize(Vec2 value) {
    Refresh();
    // The anchors' share comes from the parent: to be 300 wide in a parent of 400, with anchors at
    // 0 and 1, the delta is -100.
    SetSizeDelta(value - parentRect.Size() * (place.anchorMax - place.anchorMin));
}

Rect RectTransform::LocalRect() const {
    Refresh();
    return rect;
}

Rect RectTransform::WorldRect() const {
    Refresh();
    return BoundsOf(rect, Object().ToWorld());
}

void RectTransform::OnAttach() {
    // A position set on the object earlier becomes part of the place. Noting it as applied keeps
    // Refresh from adding it a second time.
    appliedPosition = Object().LocalPosition();
    place.position += appliedPosition;
    Refresh();
    // Children that were given rectangles first have a parent rectangle only now.
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (auto* child = Object().Child(i).Find<RectTransform>())
            child->parent = this;
    Apply();
}

void RectTransform::Refresh() const {
    SceneObject* above = Object().Parent();
    if (above != parentObject.Get())
        parent = above ? above->Find<RectTransform>() : nullptr;
    // First, because a parent that catches up refreshes its children, this one too.
    const Rect current = parent ? parent->LocalRect() : Rect{};
    const bool adopted = std::exchange(parentObject, above).Get() != above;
    // Whatever moved the object directly since the last Apply shows up here, and is kept as a
    // change of the place.
    const Vec2 moved = Object().LocalPosition() - appliedPosition;
    if (!adopted && current == parentRect && moved == Vec2{})
        return;

    // Set first, as AnchorPoint reads it. An object that got a new local position along with its
    // new parent keeps that position; one that was not moved keeps its place and follows the new
    // parent's anchors.
    parentRect = current;
    if (adopted && moved != Vec2{})
        place.position = Object().LocalPosition() - AnchorPoint();
    else
        place.position += moved;
    Apply();
}

Vec2 RectTransform::AnchorPoint() const {
    return parentRect.min + parentRect.Size() * (place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot);
}

void RectTransform::Apply() const {
    appliedPosition = AnchorPoint() + place.position;
    Object().SetLocalPosition(appliedPosition);

    const Vec2 size = parentRect.Size() * (place.anchorMax - place.anchorMin) + place.sizeDelta;
    const Rect shape{-size * place.pivot, size * (1.0f - place.pivot)};
    // Children depend on this rectangle alone, so a mere move ends here and costs them nothing.
    if (std::exchange(rect, shape) == shape)
        return;
    // The parent's version rises too, which is how a LayoutGroup there learns that an item changed
    // its size.
    ++shapeVersion;
    if (parent)
        ++parent->shapeVersion;
    // At once, so that whoever reads a child's object position finds it right.
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (const auto* child = Object().Child(i).Find<RectTransform>())
            child->Refresh();
}

Rect BoundsOf(const Rect& rect, const Affine& map) {
    const Vec2 size = rect.Size();
    // Adds up how far each turned side reaches along each axis: 100 by 40 turned by 90 degrees
    // gives 40 by 100.
    return Rect::Around(map.Point(rect.Center()), glm::abs(map.x * size.x) + glm::abs(map.y * size.y));
}
