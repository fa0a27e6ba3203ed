#include "ui/widgets/turn_state_scroll.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

void TurnStateScroll::SetOnOffScroll() {
    auto& scroll = Object().Get<ScrollView>();
    const auto& group = *Object().FindInChildren<VerticalLayout>();
    float height = -group.Spacing();
    for (const SceneObject* row : group.Object().Children())
        height += row->Get<RectTransform>().Size().y + group.Spacing();
    if (const bool overflows = scroll.RectTrans().Size().y < height; overflows != scroll.Enabled())
        After(Seconds(0.05f), [&scroll, overflows] { scroll.SetEnabled(overflows); });
}
