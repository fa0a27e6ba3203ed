#include "screens/map/tilted_map.h"

#include "engine/core/time.h"

void TiltedMap::OnAttach() {
    ScrollView::OnAttach();
    // The content is empty: it only measures the dragging.
    Content().SetPlace({.pivot = Anchor::Top, .sizeDelta = {0, length}});
    OnScrolled.Add(this, &TiltedMap::Project);
}

// The content only measures the drag, from 0 at the strip's first point to `length` at its last.
Vec2 TiltedMap::GroupPosition() const {
    return {0, Content().AnchoredPosition().y - length + rest};
}

void TiltedMap::MoveGroup(Vec2 position) {
    StopMovement();
    Content().SetAnchoredPosition({0, position.y + length - rest});
    Project();
}

// Turned 38 degrees away about the middle's horizontal line.
void TiltedMap::Project() {
    constexpr float EyeDistance = 2400, Nearest = -1300, Furthest = 3000;
    const Vec2 tilt = DirectionOf(38);
    const float group = GroupPosition().y;
    for (const auto& [thing, at] : things) {
        const float ahead = at.y + group;
        thing->SetActive(ahead > Nearest && ahead < Furthest);
        if (!thing->ActiveSelf())
            continue;
        const float scale = EyeDistance / (EyeDistance + ahead * tilt.y);
        thing->SetLocalPosition(Vec2{at.x, ahead * tilt.x} * scale);
        thing->SetLocalScale(scale);
    }
}

void SelectLevelPageBg::Update() {
    constexpr float _bgSpeed = 0.012f;
    const Vec2 position = _scrollRect->Content().Position();
    _bg->TextureOffset.y += (std::exchange(_oldPosition, position).y - position.y + 3 * Time::Delta()) * _bgSpeed;
}
