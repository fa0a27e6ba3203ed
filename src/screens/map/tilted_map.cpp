#include "screens/map/tilted_map.h"

#include "engine/core/time.h"

void TiltedMap::OnAttach() {
    ScrollView::OnAttach();
    // The content is empty: it only measures the dragging.
    Content().SetPlace({.pivot = Anchor::Top, .sizeDelta = {0, length}});
    OnScrolled.Add(this, &TiltedMap::Project);
}

void TiltedMap::Focus(float y) {
    StopMovement();
    Content().SetAnchoredPosition({0, length - y});
    Project();
}

void TiltedMap::Project() {
    constexpr float EyeDistance = 2400, FocusBelowMiddle = 330, Nearest = -1300, Furthest = 3000;
    const Vec2 tilt = DirectionOf(38);
    const float focus = length - Content().AnchoredPosition().y;
    for (const auto& [thing, at] : things) {
        const float ahead = at.y - focus - FocusBelowMiddle;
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
