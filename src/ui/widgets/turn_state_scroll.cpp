#include "ui/widgets/turn_state_scroll.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

// Adds up the rows and compares them with the visible height. Handles that are already set are
// kept, and the others are looked up once.
void TurnStateScroll::SetOnOffScroll() {
    if (!_scroll)
        _scroll = Object().Get<ScrollView>();
    if (!_group)
        _group = Object().FindInChildren<VerticalLayout>();
    if (!_sizeShow)
        _sizeShow = Object().Get<RectTransform>();
    ScrollView& scroll = *_scroll;
    const VerticalLayout& group = *_group;
    // Cancels the spacing after the last row: two rows of 50 spaced by 10 give 110.
    float height = -group.Spacing();
    for (const SceneObject* row : group.Object().Children())
        height += row->Get<RectTransform>().Size().y + group.Spacing();
    if (const bool overflows = _sizeShow->Size().y < height; overflows != scroll.Enabled())
        After(Seconds(0.05f), [&scroll, overflows] { scroll.SetEnabled(overflows); });
}
