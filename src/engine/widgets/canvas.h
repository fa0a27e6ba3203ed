// The root of a tree of widgets. It covers the screen and measures it in canvas units. Its object is scaled to lie over
// the resting camera's view, so a widget's `Position()` is a point of the same world as a ship's.
#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/widget.h"

/// Canvases sort like any drawable, and are not nested. Any other drawable under one is painted in tree order, with the
/// groups' opacity and the masks, and not in its own layer.
class Canvas final : public Drawable {
public:
    static constexpr Vec2 ReferenceResolution{1080, 1920};

    /// Which side keeps its reference length. With `Expand` neither is ever shorter than that.
    enum class Match { Expand, Width, Height };

    explicit Canvas(int order = 0) { SetSorting(SortingLayer::Interface, order); }

    /// On a new object at the top of the scene, or under `parent`.
    static Canvas& Create(std::string name, int order = 0, SceneObject* parent = nullptr);

    Match GetMatch() const { return match; }
    void SetMatch(Match value);

    /// The screen in canvas units.
    Vec2 Size() const;
    /// Screen pixels to one canvas unit.
    float PixelsPerUnit() const;

    void Draw(DrawList& list) override;

    /// The live canvases.
    static std::vector<Canvas*> BackToFront();
    /// For the runtime, at the end of a step: follows the screen's size and lays out what has changed.
    static void RefreshAll();

private:
    void OnAttach() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;

    void FitScreen();
    void DrawTree(DrawList& list, const SceneObject& object, float alpha);

    Match match = Match::Expand;
};

/// Fills its parent, which is taken to be as large as the screen, but for what a notch or a system bar covers.
class SafeArea final : public Widget {
private:
    bool UpdateLayout() override;
};

/// A child for things that are measured in world units: a skeleton, a sprite, particles. With a `scale` of 1 they are
/// as large as their art.
SceneObject& AddWorldSpace(SceneObject& parent, std::string name, Vec2 position = {}, float scale = 1);
