// Components that act on everything under their object: a group fades and locks it, a mask clips it.
#pragma once

#include "engine/widgets/widget.h"

class CanvasGroup final : public Component {
public:
    /// Multiplies the opacity of everything in the group.
    float Alpha = 1;
    /// When clear, the group's widgets still stop pointers, but hear nothing of them.
    bool Interactable = true;
    /// When clear, pointers pass through the whole group.
    bool BlocksPointer = true;
};

/// What lies outside this rectangle's upright box is neither drawn nor hit.
class Mask final : public Widget {};
