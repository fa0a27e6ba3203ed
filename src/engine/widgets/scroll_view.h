// A masked window on a larger rectangle, which follows a drag, glides on and springs back from its ends, all in real
// time. Switched off, it stays masked and leaves its content alone. A list:
//
//     auto& list = AddWidget<ScrollView>(page, "List", Place::Fill());
//     SceneObject& rows = list.SetLayout<VerticalLayout>({.spacing = 20, .stretch = true}).Object();
#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer.h"

class ScrollView : public Widget, public DragHandler {
public:
    explicit ScrollView(Axes axes = Axes::Vertical) : axes(axes) {}

    /// In each step in which the content has moved, for whatever reason.
    Signal<> OnScrolled;
    /// When clear, the content stops dead at its ends.
    bool Elastic = true;
    bool Inertia = true;

    /// At first a child named "Content", which hangs from the top, or from the left of a horizontal view.
    RectTransform& Content() const { return *content; }
    /// To another child.
    void SetContent(RectTransform& value);

    /// Gives the content a layout group, and lets it grow with that.
    template <class Layout>
    Layout& SetLayout(const std::remove_cvref_t<decltype(std::declval<Layout>().Options())>& options = {}) {
        Layout& layout = content->Object().template Add<Layout>(options);
        content->Object().template Add<ContentFitter>(axes);
        return layout;
    }

    /// Shows that part of the content, at once: `Anchor::Top` is the start of a list.
    void ScrollTo(Vec2 anchor);
    /// Brings an object of the content as near to the middle as the ends allow.
    void CenterOn(const SceneObject& item);
    void StopMovement() { velocity = {}; }
    bool Moving() const { return dragging || velocity != Vec2{}; }

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

protected:
    void OnAttach() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void MeasureVelocity();
    void Glide();
    void JumpTo(Vec2 position);
    /// Keeps what lies along the axes that scroll.
    Vec2 Along(Vec2 v) const;
    /// The anchored positions between which the content leaves no gap.
    Rect Limits() const;
    Vec2 Overshoot(Vec2 position) const;

    Axes axes;
    Handle<RectTransform> content;
    Vec2 velocity, lastPosition;
    Vec2 pointerAtGrip, contentAtGrip;
    bool dragging = false;
};
