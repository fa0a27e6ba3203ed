/*
 * Finds or adds the rectangles of widgets and settles their layout from the leaves upwards,
 * repeating at each object until its own widgets report no change or the passes run out.
 */
#include "engine/widgets/widget.h"

RectTransform& Widget::RectTrans() const {
    if (!rectTransform)
        rectTransform = &Object().GetOrAdd<RectTransform>();
    return *rectTransform;
}

void RefreshLayout(SceneObject& object) {
    if (const auto* rect = object.Find<RectTransform>())
        rect->Refresh();

    // A group sets its children's width, their text wraps to a new height, and the group must look again.
    constexpr int MostPasses = 4;
    bool changed = true;
    for (int pass = 0; changed && pass < MostPasses; ++pass) {
        for (int i = 0; i < object.ChildCount(); ++i)
            if (object.Child(i).ActiveSelf())
                RefreshLayout(object.Child(i));
        // Children return nothing, so only this object's widgets can ask for another pass, in
        // which the active children are laid out again.
        changed = false;
        for (int i = 0; i < object.ComponentCount(); ++i)
            if (auto* widget = dynamic_cast<Widget*>(&object.ComponentAt(i)); widget && widget->Enabled())
                changed |= widget->UpdateLayout();
    }
}

RectTransform& AddRect(SceneObject& parent, std::string name, const Place& place) {
    return parent.AddChild(std::move(name)).Add<RectTransform>(place);
}
