// A level's node on the map, and the mark on the one that is chosen.
#pragma once

#include "engine/widgets/page_animator.h"
#include "ui/parts.h"

class LevelItemUI : public Widget {
public:
    static constexpr Vec2 Size{230, 230};

    explicit LevelItemUI(int level) : Level(level) {}

    /// From 0.
    const int Level;
    /// Of the route that leads here.
    std::vector<Handle<Image>> Dots;

    bool IsBoss() const;
    /// What sinks under a press.
    SceneObject& Face() const { return *Round->Object().Parent(); }
    /// Paints it as locked, open or cleared.
    void Refresh();
    /// A boss's node shows its badge in place of its number while it is the current one.
    void SetCurrent(bool current);
    void SelectLevel();

private:
    void OnAttach() override;
    void OnEnable() override { Refresh(); }

    Handle<Image> Round, Lock, Boss;
    Handle<Label> TxtLevel;
    bool isCurrent = false;
};

class LevelSelectMark : public Widget {
public:
    void SetSelectNormalLevel() { Mark(Theme::Ice); }
    void SetSelectBossLevel() { Mark(Theme::Red); }

private:
    void OnAttach() override;
    void Mark(Color color);

    Handle<Image> halo, ring;
    Handle<PageAnimator> animator;
};
