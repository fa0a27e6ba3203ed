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
    /// Makes it the current node of the `CreateLockImg` above it, when there is one.
    void SetMyState();
    void SelectLevel();

private:
    void OnAttach() override;
    void OnEnable() override { Refresh(); }

    Handle<Image> Round, Lock, Boss;
    Handle<Label> TxtLevel;
    bool isCurrent = false;
};

/// On the container of the nodes: which of them is the current one.
class CreateLockImg : public Component {
public:
    LevelItemUI* CurrentLevel() const { return _currentLevel.Get(); }
    void SetCurrentLevel(LevelItemUI* level) { _currentLevel = level; }

private:
    Handle<LevelItemUI> _currentLevel;
};

class LevelSelectMark : public Widget {
public:
    /// Nothing sets it.
    Delegate<> OnFocus;

    /// With a `callBack`, nothing is marked while clicks are locked; otherwise it runs first, and then the clicks
    /// count again.
    void SetSelectNormalLevel(const std::function<void()>& callBack = {});
    void SetSelectBossLevel(const std::function<void()>& callBack = {});
    void SelectDone();

private:
    void OnAttach() override;
    /// Whether the mark is to be shown.
    static bool RunCallBack(const std::function<void()>& callBack);
    void Mark(Color color);

    Handle<Image> halo, ring;
    Handle<PageAnimator> animator;
};
