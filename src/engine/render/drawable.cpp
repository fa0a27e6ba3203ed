/*
 * Keeps the enabled drawables in linked chains, one for each pair of layer and order, and draws
 * the chains in the order of the map's keys. The links lie in the drawables themselves, so joining
 * and leaving touch only the neighbours and the ends of the chain.
 */
#include "engine/render/drawable.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/camera.h"

struct Drawable::Chain {
    Drawable* first = nullptr;
    Drawable* last = nullptr;
};

// A game uses a few dozen places. Each is kept once it has been used, so nothing is sorted or allocated in a frame.
struct Drawable::Chains : std::map<std::pair<SortingLayer, int>, Chain> {};

Drawable::Chains& Drawable::AllChains() {
    static PerRun<Chains> chains;
    return *chains;
}

void Drawable::SetSorting(SortingLayer newLayer, int newOrder) {
    if (layer == newLayer && order == newOrder)
        return;
    layer = newLayer;
    order = newOrder;
    // Without a chain the drawable is disabled, and the new place counts from its next enabling.
    if (chain)
        Link();
}

void Drawable::DrawAll(DrawList& list) {
    const Vec2 camera = Camera::Offset();
    for (const auto& [place, chain] : AllChains()) {
        const Vec2 eye = place.first < SortingLayer::Interface ? camera : Vec2{};
        list.LookFrom(eye);
        for (Drawable* drawable = chain.first; drawable; drawable = drawable->next) {
            if (drawable->host && drawable->Object().IsWithin(drawable->host->Object()))
                continue;
            try {
                drawable->Draw(list);
            } catch (const std::exception& error) {
                Log::Error("Drawing \"{}\" failed: {}", drawable->Object().Path(), error.what());
                // The failed drawing may have left clips or another eye behind, which would spoil
                // the next one in the chain.
                list.LookFrom(eye);
            }
        }
    }
}

void Drawable::OnEnable() {
    Link();
}

void Drawable::OnDisable() {
    Unlink();
}

void Drawable::Link() {
    // Works from the stored `chain`, so it leaves the old place even after `SetSorting` has
    // changed the layer and order.
    Unlink();
    // The address stays good while other places are added, since a map doesn't move its elements.
    chain = &AllChains()[{layer, order}];
    // Joins at the end, so within one place the drawable linked last is painted on top.
    previous = std::exchange(chain->last, this);
    (previous ? previous->next : chain->first) = this;
}

void Drawable::Unlink() {
    if (!chain)
        return;
    (previous ? previous->next : chain->first) = next;
    (next ? next->previous : chain->last) = previous;
    chain = nullptr;
    previous = next = nullptr;
}
