/*
 * Carries three kinds of pickup from spawn to despawn. A plain item takes its looks from SetItem,
 * then spins and sinks until it passes the lower limit. A pumpkin replaces SetItem and Update, so
 * its body moves it and Update only relaunches it and counts bounces. A coin is moved by a tween
 * first, and by its own Update once that completes. They are pooled, so state from an earlier use
 * has to be reset or overwritten.
 */
#include "player/pickups/items.h"

#include "battle/effects/effect_pool.h"
#include "battle/flow/halloween_mode_controller.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/modes/halloween/halloween_data.h"
#include "data/tables/item_tables.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/utilities/game_define.h"
#include "framework/utilities/game_helper.h"

namespace {

constexpr float FallSpeed = 1.7f;
/// In art units.
constexpr float IconHeight = 80;

// Ids below FirstShipId are the type itself, while a ship's id carries its index: index 2 gives
// FirstShipId + 2. Ships with a negative Level and the one being flown are left out.
int ChooseId(ItemType type) {
    if (type != ItemType::Ship)
        return int(type);
    const std::vector<ShipDataInfor>& ships = GameData::Instance().CurrentAircraftData.Ships;
    std::vector<int> others;
    for (int index = 0; index < std::ssize(ships); ++index)
        if (ships[index].Level >= 0 && index != GamePlayState::Instance().CurPlayerIndex)
            others.push_back(index);
    return others.empty() ? int(ItemType::LevelUp) : ItemBase::FirstShipId + Random::Pick(others);
}

} // namespace

void ItemBase::OnAttach() {
    Object().Tag = GameTag::ItemTag;
    _outRotate = Depths::Pickup.Place(Object().AddChild("OutRotate").Add<SpriteRenderer>());
    _inRotate = Depths::Pickup.Place(Object().AddChild("InRotate").Add<SpriteRenderer>());
    _icon = Depths::Pickup.Place(Object().AddChild("Icon").Add<SpriteRenderer>(), 1);
    ship = Depths::Pickup.Place(Object().AddChild("Ship").Add<Skeleton>(), 1);
}

void ItemBase::SetItem(ItemType type) {
    const int id = ChooseId(type);
    // Stores the new id and compares the old one in one step. A reused item that gets the same id
    // keeps the pictures it already has.
    if (std::exchange(_curId, id) == id)
        return;
    const auto table = ItemsData::Instance();
    const ItemData& row = table->Items.at(id);
    _inRotate->Picture = Assets::Get<Sprite>(row.InRotate);
    _outRotate->Picture = Assets::Get<Sprite>(row.OutRotate);
    _icon->SetEnabled(id < FirstShipId);
    ship->SetEnabled(id >= FirstShipId);
    if (id >= FirstShipId)
        return ShowShip(id - FirstShipId);
    _icon->Picture = Assets::Get<Sprite>(row.Icon);
    GameHelper::SetSizeY(*_icon, IconHeight);
}

void ItemBase::ShowShip(int shipIndex) {
    ship->SetData(Assets::Get<SkeletonData>(fmt::format("Skeletons/Ships/Ship{}", shipIndex + 1)), "Idle_1");
    // Fits the ship by its width, in world units. The data is set first, because the bounds are
    // those of the loaded skeleton.
    ship->Object().SetLocalScale(IconHeight / ArtUnitsPerWorldUnit / ship->Bounds().Size().x);
}

void ItemBase::Update() {
    _inRotate->Object().Rotate(120 * Time::Delta());
    _outRotate->Object().Rotate(-70 * Time::Delta());
    Object().Move({0, -FallSpeed * Time::Delta()});
    if (Position().y < -GameConfig::Instance().BulletMoveRangY)
        Pools::Despawn(Object());
}

void HalloweenItem::OnAttach() {
    ItemBase::OnAttach();
    _rBody = Object().Add<Body>();
    _rBody->GravityScale = 0.6f;
}

void HalloweenItem::OnEnable() {
    _canCountBounce = false;
    _bounceTime = 0;
}

void HalloweenItem::SetItem(ItemType request) {
    const auto table = HalloweenData::Instance();
    _curId = int(request);
    // The request only becomes the id. The rarity and the picture depend on the wave count.
    type = table->GetItem(HalloweenModeController::Instance()->waves);
    _icon->Picture = Assets::Get<Sprite>(table->itemInfor.at(type).Icon);
}

void HalloweenItem::DropDirect() {
    const float x = Position().x;
    // At x = -2 the speed is 1 to 1.5, at x = 2 it is -1.5 to -1, and at x = 0 it may go either
    // way.
    const float speed = x < -0.5f ? Random::Range(1.0f, 1.5f) : Random::Range(-1.5f, x > 0.5f ? -1.0f : 1.5f);
    _direct = speed < 0 ? -1 : 1;
    _rBody->Velocity = {speed, 5};
}

void HalloweenItem::Update() {
    constexpr float Floor = -6;
    if (Time::Delta() > 0)
        Object().Rotate(3);
    if (Position().y < Floor) {
        // Set on every frame spent below the floor, but a bounce counts once, on the first frame
        // back above it. Counts of 0 to 3 give upward speeds of 7, 6, 5 and 4, and the fourth
        // return ends the pumpkin.
        _rBody->Velocity = {_direct * 0.5f, 7 - _bounceTime};
        _canCountBounce = true;
    } else if (std::exchange(_canCountBounce, false) && ++_bounceTime >= 4) {
        Pools::Despawn(Object());
    }
}

void Coin::InitCoin(SceneObject& player, Vec2 spawnPosition, Vec2 targetMove) {
    SetPosition(spawnPosition);
    _playerTransform = player;
    _isMovingToPlayer = false;
    // The move is an offset from where the coin stands, so the position has to be set before this.
    Tween::Move(Object(), targetMove, Random::Range(0.5f, 1.0f)).Relative().OnComplete(this, &Coin::FlyToPlayer);
}

void Coin::OnDisable() {
    // A throw cut short must not go on moving the coin in its next use.
    Tween::KillAll(Object());
}

void Coin::FlyToPlayer() {
    _isMovingToPlayer = true;
    EffectPool::Instance()->Pool.Spawn(BattleEffects::Instance().GetCoinEffects, _playerTransform->Position());
}

void Coin::Update() {
    constexpr float LerpSpeed = 10, Arrived = 0.5f;
    if (!_isMovingToPlayer)
        return;
    // Closes a share of the gap: a fifth of it in a frame of 0.02 s. The clamp keeps a frame
    // longer than 0.1 s from overshooting.
    SetPosition(Lerp(Position(), _playerTransform->Position(), Clamp01(LerpSpeed * Time::Delta())));
    if (Distance(Position(), _playerTransform->Position()) < Arrived)
        Pools::Despawn(Object());
}
