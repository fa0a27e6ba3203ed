// The base of every component that can be seen. A frame paints the live ones by layer, then by order, then in the
// order in which they were enabled.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

/// From back to front. The layers from `Interface` up stay still when the camera moves.
enum class SortingLayer { Background, Default, Effects, Foreground, Interface, Overlay };

class Drawable : public Component {
public:
    ~Drawable() override { Unlink(); }

    SortingLayer Layer() const { return layer; }
    int Order() const { return order; }
    /// Among its new equals, a live drawable counts as the one enabled last.
    void SetSorting(SortingLayer newLayer, int newOrder = 0);
    void SetOrder(int newOrder) { SetSorting(layer, newOrder); }

    Color Tint;

    /// Changes nothing in the scene: a step may be drawn twice, or never.
    virtual void Draw(DrawList& list) = 0;

    /// For as long as it stays under the host's object, `DrawAll` leaves this drawable for the host to draw.
    void SetHost(const Drawable& value) { host = value; }

    /// Appends the whole scene, as the camera sees it.
    static void DrawAll(DrawList& list);

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The live drawables of one layer and order.
    struct Chain;
    struct Chains;
    static Chains& AllChains();

    void Link();
    void Unlink();

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    Handle<const Drawable> host;
    Chain* chain = nullptr;
    Drawable* previous = nullptr;
    Drawable* next = nullptr;
};
