// What a beaten boss of the ladder pays, bursting out of it and flying to the aircraft. Only a show: the controller
// has already paid it.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class Body;

/// How each piece looks, at a scale of 1: a sprite, and its height in the world.
struct DropGiftPiece {
    SpriteRef sprite;
    float height = 1;
};

/// What the effect is made from.
struct DropGiftLooks {
    /// Chests of gift kinds 1 to 3, and coin and gem icons.
    DropGiftPiece _badGift, _normalGift, _goodGift, _coin, _gem;
};

class DropGiftBBController : public Component, public DropGiftLooks {
public:
    using Piece = DropGiftPiece;

    /// `kindGIft` 3, 2 or 1; any other drops nothing.
    void DropGift(const SceneObject& player, int kindGIft, int giftCount, float giftSize, float gravityScale,
                  float forceBurst, float timeDrop);
    /// Coins when there are any, else gems.
    void DropCurrency(const SceneObject& player, int gem, int coin, float currencySize, float gravityScale,
                      float forceBurst, float timeDrop);

    /// Each piece is a hidden child of this object, with a body.
    void SpawnGifts(const Piece& piece, int count, float giftSize, float gravityScale,
                    std::vector<Handle<Body>>& bodies);
    Routine DoAnimation(Handle<SceneObject> player, std::vector<Handle<Body>> bodies, float forceBurst, float time);
    Routine BurstGifts(std::vector<Handle<Body>> bodies, float force, float time);
    void PlayerAttactGift(const SceneObject& player, const std::vector<Handle<Body>>& bodies, float time);

private:
    void Drop(const SceneObject& player, const Piece& piece, int count, float size, float gravityScale, float force,
              float time);
};
