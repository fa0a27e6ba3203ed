// A list that scrolls only when its rows overflow it, so that a short list stays still under a finger.
#pragma once

#include "engine/scene/component.h"

/// Lets the scroll view on its object scroll only while its rows overflow it.
class TurnStateScroll : public Component {
public:
    void SetOnOffScroll();

private:
    void Start() override { SetOnOffScroll(); }
};
