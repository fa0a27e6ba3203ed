/*
 * Makes a set of hidden pieces at this object, throws them upward with physics, then draws them to
 * the aircraft with tweens. DropGift and DropCurrency choose the look, and Drop spawns the bodies
 * and starts DoAnimation, which runs the burst to its end before the flight. The stages are tied
 * together by the list of body handles that SpawnGifts fills in.
 */
#include "modes/ladder/drop_gift.h"

#include "battle/layers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/utilities/game_helper.h"

void DropGiftBBController::DropGift(const SceneObject& player, int kindGIft, int giftCount, float giftSize,
                                    float gravityScale, float forceBurst, float timeDrop) {
    const Piece* piece = kindGIft == 3   ? &_goodGift
                         : kindGIft == 2 ? &_normalGift
                         : kindGIft == 1 ? &_badGift
                                         : nullptr;
    if (piece)
        Drop(player, *piece, giftCount, giftSize, gravityScale, forceBurst, timeDrop);
}

void DropGiftBBController::DropCurrency(const SceneObject& player, int gem, int coin, float currencySize,
                                        float gravityScale, float forceBurst, float timeDrop) {
    if (coin > 0)
        Drop(player, _coin, coin, currencySize, gravityScale, forceBurst, timeDrop);
    else if (gem > 0)
        Drop(player, _gem, gem, currencySize, gravityScale, forceBurst, timeDrop);
}

void DropGiftBBController::Drop(const SceneObject& player, const Piece& piece, int count, float size,
                                float gravityScale, float force, float time) {
    std::vector<Handle<Body>> bodies;
    SpawnGifts(piece, count, size, gravityScale, bodies);
    StartRoutine(DoAnimation(Handle<SceneObject>(const_cast<SceneObject&>(player)), std::move(bodies), force, time));
}

void DropGiftBBController::SpawnGifts(const Piece& piece, int count, float giftSize, float gravityScale,
                                      std::vector<Handle<Body>>& bodies) {
    for (int i = 0; i < count; ++i) {
        // The piece stays inactive until BurstGifts wakes it, so it does not fall before it is
        // thrown.
        SceneObject& object = Object().AddInactiveChild("Gift");
        auto& icon = Depths::Pickup.Place(object.AddChild("Icon").Add<SpriteRenderer>(), 2);
        icon.Picture = piece.sprite;
        GameHelper::SetSizeY(icon, piece.height * ArtUnitsPerWorldUnit);
        // A giftSize of 0.5 gives scales from 0.4 to 0.65; the icon, as a child, shrinks with it.
        object.SetLocalScale(Vec2(giftSize * Random::Range(0.8f, 1.3f)));
        object.SetLocalPosition({0, 0});
        auto& body = object.Add<Body>();
        body.GravityScale = gravityScale;
        bodies.emplace_back(body);
    }
}

Routine DropGiftBBController::DoAnimation(Handle<SceneObject> player, std::vector<Handle<Body>> bodies,
                                          float forceBurst, float time) {
    // Of a time of 1.6 seconds, 1 goes to the burst and the other 0.6 to the flight.
    const float burst = time / 1.6f;
    co_await UntilDone(StartRoutine(BurstGifts(bodies, forceBurst, burst)));
    // The aircraft may be gone after the wait, so its handle is tested before use.
    if (player)
        PlayerAttactGift(*player, bodies, time - burst);
}

// The bodies are taken by value because the routine lives on across frames, when a caller's vector
// might be gone.
Routine DropGiftBBController::BurstGifts(std::vector<Handle<Body>> bodies, float force, float time) {
    for (const Handle<Body>& body : bodies) {
        // The throw is always upward: before the force is applied, y lies between 2 and 6 and x
        // between -2 and 2.
        const Vec2 direction = Vec2{Random::Range(-1.0f, 1.0f), Random::Range(2.0f, 3.0f)} * Random::Range(1.0f, 2.0f);
        body->Object().SetActive(true);
        body->AddForce(direction * force);
        const float turn = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        Tween::Spin(body->Object(), Random::Range(0.7f, 1.3f) * 720 * turn, time);
    }
    while (time >= 0) {
        co_await NextFrame();
        time -= Time::Delta();
    }
}

// Each piece heads for where the aircraft is now, and ends there even if the aircraft moves on.
void DropGiftBBController::PlayerAttactGift(const SceneObject& player, const std::vector<Handle<Body>>& bodies,
                                            float time) {
    const Vec2 target = player.Position();
    for (const Handle<Body>& body : bodies) {
        if (!body)
            continue;
        // From here the tween alone moves the piece; gravity and leftover speed would pull against
        // it.
        body->SetKinematic(true);
        SceneObject& piece = body->Object();
        // The piece is held by handle, since it may be destroyed before the tween completes.
        Tween::Move(piece, target, time).Ease(Ease::InOutSine).OnComplete(this, [piece = Handle<SceneObject>(piece)] {
            if (piece)
                piece->SetActive(false);
        });
    }
}
