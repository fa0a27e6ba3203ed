// The pool of items, pumpkins and coins, and the region round the aircraft that collects them.
#pragma once

#include "battle/seams/pickups.h"
#include "framework/pools/base_pool.h"

class ItemBase;

class ItemPool : public BasePool<ItemPool>, public Pickups {
public:
    /// The caller places the item and says what it is.
    ItemBase& SpawnItem();
    ItemBase& SpawnHalloweenItem();

    SceneObject& DropItem(ItemType type, Vec2 position) override;
    void ThrowCoin(Vec2 position, Vec2 offset) override;
    void ClearPickups() override { DespawnAll(); }

private:
    void OnAttach() override { Offer(this); }
    void OnAwake() override;

    TemplateRef itemTemplate, halloweenItemTemplate, coinTemplate;
};

class ItemCheckRegion : public Component {
public:
    explicit ItemCheckRegion(float radius = 2) : _radius(radius) {}

    /// Applies an item. Anything else is left alone.
    static void HitItem(const SceneObject& collected);

private:
    void Update() override;

    float _radius = 0;
};
