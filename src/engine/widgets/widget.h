// The base of the components that make up the interface, and the way a page builds them:
//
//     auto& panel = AddWidget<Image>(Object(), "Panel", Place::Centered({900, 600}), panelSprite);
//     AddWidget<Label>(panel.Object(), "Title", Place::AlongTop(120), "维修", titleStyle);
#pragma once

#include "engine/widgets/rect_transform.h"

class Widget : public Component {
public:
    /// Whether a pointer stops at this rectangle. It then goes to the nearest handler on this object or above it.
    bool BlocksPointer = false;

    /// The object's rectangle, which is added when it has none.
    RectTransform& RectTrans() const;

protected:
    void OnAttach() override { RectTrans(); }

private:
    friend void RefreshLayout(SceneObject& object);

    /// Every step, after the late updates and after the children. True when it changed a rectangle.
    virtual bool UpdateLayout() { return false; }

    mutable RectTransform* rectTransform = nullptr;
};

/// An invisible rectangle that stops pointers.
class HitArea : public Widget {
public:
    HitArea() { BlocksPointer = true; }
};

/// Lays out `object` and what is shown under it now, not at the end of the step. It need not be active.
void RefreshLayout(SceneObject& object);

/// A child with nothing but a rectangle.
RectTransform& AddRect(SceneObject& parent, std::string name, const Place& place = {});

/// A child with a rectangle and a T made from `args`.
template <class T, class... Args>
T& AddWidget(SceneObject& parent, std::string name, const Place& place, Args&&... args) {
    return AddRect(parent, std::move(name), place).Object().Add<T>(std::forward<Args>(args)...);
}

/// The first T on `object` that is switched on, or null.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (T* found = dynamic_cast<T*>(&object.ComponentAt(i)); found && object.ComponentAt(i).Enabled())
            return found;
    return nullptr;
}
