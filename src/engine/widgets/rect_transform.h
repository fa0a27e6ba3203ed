// A rectangle that hangs from anchors in its parent's rectangle. Lengths are canvas units, y up; anchors and pivots run
// from (0, 0) at the bottom left to (1, 1) at the top right. The object's position is the rectangle's pivot, and either
// may be moved: the other follows.
#pragma once

#include "engine/scene/component.h"

namespace Anchor {

inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

} // namespace Anchor

/// Distances inwards from the four edges of a rectangle.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Padding All(float length) { return {length, length, length, length}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

/// Where a rectangle lies in its parent. The default fills it.
struct Place {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot = Anchor::Center;
    /// Of the pivot, from the same point between the anchors.
    Vec2 position;
    /// Beyond the distance between the anchors.
    Vec2 sizeDelta;

    /// Its own `anchor` point lies at `offset` from that of the parent: `At(Anchor::TopRight, {96, 96}, {-20, -20})`.
    static Place At(Vec2 anchor, Vec2 size, Vec2 offset = {}) { return {anchor, anchor, anchor, offset, size}; }
    static Place Centered(Vec2 size, Vec2 offset = {}) { return At(Anchor::Center, size, offset); }
    static Place Fill(Padding padding = {});
    /// As wide as the parent less `margin` on each side, and `inset` away from that edge.
    static Place AlongTop(float height, float inset = 0, float margin = 0);
    static Place AlongBottom(float height, float inset = 0, float margin = 0);

    /// The same rectangle, turning and scaling about another point.
    Place WithPivot(Vec2 newPivot) const;

    bool operator==(const Place&) const = default;
};

class RectTransform final : public Component {
public:
    explicit RectTransform(const Place& place = Place::Centered({100, 100})) : place(place) {}

    const Place& GetPlace() const;
    void SetPlace(const Place& value);

    Vec2 AnchoredPosition() const { return GetPlace().position; }
    void SetAnchoredPosition(Vec2 position) { Set(&Place::position, position); }
    Vec2 SizeDelta() const { return GetPlace().sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Set(&Place::sizeDelta, delta); }
    Vec2 Pivot() const { return place.pivot; }
    void SetPivot(Vec2 pivot) { Set(&Place::pivot, pivot); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    /// The real size, whatever the anchors.
    Vec2 Size() const;
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// In the object's own space, around the pivot.
    Rect LocalRect() const;
    /// The upright box around it, in the world.
    Rect WorldRect() const;

    /// Grows whenever this rectangle or a child's changes its shape.
    std::uint64_t ShapeVersion() const { return shapeVersion; }

    /// Catches up with a new parent, or with a move of the object itself. Every getter and setter does so.
    void Refresh() const;

private:
    void OnAttach() override;
    void Set(Vec2 Place::*field, Vec2 value);
    Vec2 AnchorPoint() const;
    void Apply() const;

    mutable Place place;
    mutable Handle<SceneObject> parentObject;
    mutable Handle<RectTransform> parent;
    mutable Rect parentRect, rect;
    mutable Vec2 appliedPosition;
    mutable std::uint64_t shapeVersion = 0;
};

/// The upright box around `rect` after `map`.
Rect BoundsOf(const Rect& rect, const Affine& map);
