/*
 * Supplies the pickups and collects them. ItemPool makes the templates and spawns from them,
 * through DropItem() for items and ThrowCoin() for coins. ItemCheckRegion searches the same pool
 * every frame, hands what lies within its radius to HitItem() for its effect, and then despawns
 * it. Collecting an item needs a PlayerController to exist.
 */
#include "player/pickups/item_pool.h"

#include "battle/effects/sprite_behaviours.h"
#include "battle/flow/halloween_mode_controller.h"
#include "battle/layers.h"
#include "data/game_play_state.h"
#include "platform/sound/sound_controller.h"
#include "player/aircraft/player_controller.h"
#include "player/pickups/items.h"
#include "player/weapons/player_attack.h"

namespace {

void BuildCoin(SceneObject& coin) {
    std::vector<SpriteRef> turning;
    for (const char* frame : {"coin", "coin_1", "coin_2", "coin_3"})
        turning.push_back(Assets::Get<Sprite>(std::string("battle/pickups/") + frame));
    Depths::Pickup.Place(coin.Add<SpriteRenderer>());
    coin.Add<SpritesAnimation>(turning, 0.07f);
    coin.Add<Coin>();
}

} // namespace

void ItemPool::OnAwake() {
    BasePool::OnAwake();
    itemTemplate = Template::Make("Item", [](SceneObject& item) { item.Add<ItemBase>(); });
    halloweenItemTemplate = Template::Make("HalloweenItem", [](SceneObject& item) { item.Add<HalloweenItem>(); });
    coinTemplate = Template::Make("Coin", BuildCoin);
    // Needs the templates made above. Only the two kinds of item are readied ahead, five of each,
    // and not the coins.
    Pool.EnsureCapacity(itemTemplate, nullptr, 5);
    Pool.EnsureCapacity(halloweenItemTemplate, nullptr, 5);
}

ItemBase& ItemPool::SpawnItem() {
    return Pool.Spawn(itemTemplate).Get<ItemBase>();
}

ItemBase& ItemPool::SpawnHalloweenItem() {
    return Pool.Spawn(halloweenItemTemplate).Get<ItemBase>();
}

SceneObject& ItemPool::DropItem(ItemType type, Vec2 position) {
    ItemBase& item = type == ItemType::Halloween ? SpawnHalloweenItem() : SpawnItem();
    item.SetPosition(position);
    item.SetItem(type);
    // Comes last, so that the pumpkin has its position and type before it drops.
    if (auto* pumpkin = item.Object().Find<HalloweenItem>())
        pumpkin->DropDirect();
    return item.Object();
}

void ItemPool::ThrowCoin(Vec2 position, Vec2 offset) {
    Pool.Spawn(coinTemplate).Get<Coin>().InitCoin(Aircraft::Current().Object(), position, offset);
}

void ItemCheckRegion::Update() {
    // Goes through everything spawned from this pool, coins as well; what has no ItemBase is
    // despawned without sound or effect.
    for (const auto& container : ItemPool::Instance()->Pool.GetContainer()) {
        for (PoolBehaviour& spawned : container->GetSpawnedEnumerable()) {
            if (Distance(Position(), spawned.Position()) <= _radius) {
                HitItem(spawned.Object());
                spawned.Despawn();
            }
        }
    }
}

void ItemCheckRegion::HitItem(const SceneObject& collected) {
    const auto* item = collected.Find<ItemBase>();
    if (!item)
        return;
    SoundController::PlaySoundEffect(SoundController::Instance->EatItem);

    PlayerController& aircraft = *PlayerController::Instance;
    // Pumpkins are told by their component, before the id is looked at.
    if (const auto* pumpkin = collected.Find<HalloweenItem>()) {
        ++HalloweenModeController::Instance()->halloweenItems.at(pumpkin->type);
        aircraft.ShowCollectHalloweenEffect();
    } else if (item->GetId() == int(ItemType::Power)) {
        aircraft.SetSuper();
        aircraft.ShowPowerEffect();
    } else if (item->GetId() == int(ItemType::LevelUp)) {
        aircraft.SetPlayerBulletLevel(aircraft.PlayerBulletLevel() + 1);
        aircraft.ShowLevelUpEffect();
    } else {
        // An id that gets this far counts as a ship: FirstShipId + 2 gives ship 2. A new kind of
        // item therefore needs its own branch above. The index is stored in the play state too, so
        // that it agrees with the ship being flown.
        const int ship = GamePlayState::Instance().CurPlayerIndex = item->GetId() - ItemBase::FirstShipId;
        aircraft.ChangePlayer(ship);
        // Follows ChangePlayer(), so that it is the new ship that opens fire.
        aircraft.CurPlayer->StartAttack();
        aircraft.ShowChangeShipEffect();
    }
}
