// A list that scrolls only when its rows overflow it, so that a short list stays still under a finger.
#pragma once

#include "engine/scene/component.h"

class ScrollView;
class RectTransform;
class VerticalLayout;

/// Lets the scroll view on its object scroll only while its rows overflow it.
class TurnStateScroll : public Component {
public:
    void SetOnOffScroll();

    /// Taken from its object when they are not set: the scroll view there, the first column of rows in it, and its
    /// own rectangle, which is what shows.
    Handle<ScrollView> _scroll;
    Handle<RectTransform> _sizeShow;
    Handle<VerticalLayout> _group;

private:
    void Start() override { SetOnOffScroll(); }
};
