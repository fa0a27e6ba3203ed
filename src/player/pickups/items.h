// What is dropped for the aircraft: items that fall, pumpkins that bounce, and coins that fly to it.
#pragma once

#include "data/levels/wave_data.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"

class ItemBase : public Component {
public:
    /// A ship item's id is this plus the ship's index.
    static constexpr int FirstShipId = int(ItemType::Ship);

    /// A ship item offers another ship that the player owns; with none to offer, it is a level-up.
    virtual void SetItem(ItemType type);
    int GetId() const { return _curId; }

protected:
    void OnAttach() override;
    void Update() override;

    Handle<SpriteRenderer> _icon;
    int _curId = -1;

private:
    void ShowShip(int shipIndex);

    Handle<SpriteRenderer> _inRotate, _outRotate;
    Handle<Skeleton> ship;
};

/// A pumpkin. It bounces along the bottom edge four times, lower each time.
class HalloweenItem : public ItemBase {
public:
    /// Its rarity.
    int type = 0;

    /// Draws a rarity for the wave that is being played.
    void SetItem(ItemType request) override;
    /// Flings it up, towards the middle.
    void DropDirect();

private:
    void OnAttach() override;
    void OnEnable() override;
    void Update() override;

    Handle<Body> _rBody;
    int _bounceTime = 0;
    float _direct = 1;
    bool _canCountBounce = false;
};

class Coin : public Component {
public:
    /// It is thrown by `targetMove`, then flies to `player`.
    void InitCoin(SceneObject& player, Vec2 spawnPosition, Vec2 targetMove);

private:
    void OnDisable() override;
    void Update() override;
    void FlyToPlayer();

    Handle<SceneObject> _playerTransform;
    bool _isMovingToPlayer = false;
};
