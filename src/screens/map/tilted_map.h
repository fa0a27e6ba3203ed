// A strip that is dragged along, and seen tilted away: what is further up is smaller and closer together.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/widgets/scroll_view.h"

class TiltedMap : public ScrollView {
public:
    /// The strip runs `length` from its first point to its last, and the drag brings each of them as far as `rest`
    /// above the middle.
    TiltedMap(float length, float rest) : length(length), rest(rest) {}

    /// `thing` is a child of this object, and `at` is on the flat strip. Later things are drawn over earlier ones.
    void Put(SceneObject& thing, Vec2 at) { things.emplace_back(thing, at); }
    /// Where the strip lies before the tilt: its point y is `GroupPosition().y + y` above the middle.
    Vec2 GroupPosition() const;
    void MoveGroup(Vec2 position);

private:
    void OnAttach() override;
    void Project();

    float length, rest;
    std::vector<std::pair<Handle<SceneObject>, Vec2>> things;
};

/// Lets the sky drift, and follow a scroll view at a distance.
class SelectLevelPageBg : public Component {
public:
    SelectLevelPageBg(ScrollView& scroll, SpriteRenderer& sky) : _scrollRect(scroll), _bg(sky) {}

private:
    void OnEnable() override { _oldPosition = _scrollRect->Content().Position(); }
    void Update() override;

    Handle<ScrollView> _scrollRect;
    Handle<SpriteRenderer> _bg;
    Vec2 _oldPosition;
};
