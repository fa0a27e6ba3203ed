#include "battle/backgrounds/background_parts.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "framework/events/game_event.h"

#include <cmath>

namespace {

/// Where drifting objects turn round.
constexpr float FarOff = 40;

void Settle(const Tracked& owner, float& gameSpeed) {
    Tween::KillAll(owner);
    Tween::To(owner, gameSpeed, 1, 1.5f);
}

} // namespace

void Backdrop::Draw(DrawList& list) {
    const Vec2 fit = Screen::View().Size() / Size();
    const float scale = std::max(fit.x, fit.y);
    // It covers the view wherever the camera is, and slides by as much as the camera has left it, so that a shake
    // moves the sky with the rest of the field.
    const Vec2 slide = TextureOffset, pixels = Size() * scale * Screen::PixelsPerUnit();
    TextureOffset += (list.Eye() - Object().Position()) / (Size() * scale);
    // The sky slides by whole pixels, which lets the renderer copy it where its texels fall one on each pixel.
    TextureOffset = Vec2{std::round(TextureOffset.x * pixels.x), std::round(TextureOffset.y * pixels.y)} / pixels;
    DrawAt(list, {{scale, 0}, {0, scale}, list.Eye()});
    TextureOffset = slide;
}

void BackgroundScroll::AssignVariable(float speed, float gameSpeed) {
    _speed = speed;
    _gameSpeed = gameSpeed;
}

void BackgroundScroll::AssignVariable(SpriteRef sprite, float speed, float gameSpeed) {
    _render->Picture = std::move(sprite);
    AssignVariable(speed, gameSpeed);
}

void BackgroundScroll::Wake() {
    EventDispatcher::AddListener<GameEvent::OnStartAttack>(this, [this] { Settle(*this, _gameSpeed); });
}

void BackgroundScroll::Update() {
    _render->TextureOffset.y = std::fmod(_render->TextureOffset.y + _gameSpeed * _speed * Time::Delta(), 1.0f);
}

float BackgroundMoveLoop::Offset() const {
    return Time::Delta() * speedMove;
}

// Late, so that a copy which is made now first moves in the next step, together with this tile.
void BackgroundMoveLoop::LateUpdate() {
    const Vec2 heading = (type == Type::Vertical ? Vec2{0, -1} : Vec2{1, 0}) * (flip ? -1.0f : 1.0f);
    const Vec2 position = Object().LocalPosition() + heading * Offset();
    Object().SetLocalPosition(position);

    // All measured along the heading, from the middle of the camera's view, which a shake moves.
    const Rect view = Camera::View();
    const float size = std::abs(Dot(bg->Size() * Object().LocalScale(), heading));
    const float halfView = std::abs(Dot(view.Size() / 2.0f, heading));
    const float trailingEdge = Dot(Object().Position() - view.Center(), heading) - size / 2;
    if (trailingEdge > -halfView && !std::exchange(hasSuccessor, true))
        Generate(position - heading * size);
    if (trailingEdge > halfView)
        Object().Destroy();
}

void BackgroundMoveLoop::Generate(Vec2 position) {
    SceneObject& tile = Object().Parent()->AddChild(Object().Name, position);
    tile.SetSiblingIndex(Object().SiblingIndex());
    tile.SetLocalScale(Object().LocalScale());
    tile.Add<SpriteRenderer>(bg->Picture, bg->Layer(), bg->Order()).Tint = bg->Tint;
    BackgroundMoveLoop& copy = AddCopy(tile);
    copy.type = type;
    copy.speedMove = speedMove;
    copy.flip = flip;
}

void BackgroundMoveLoopExtend::SetSpeed(float speed, float gameSpeed) {
    speedMove = speed;
    pace->gameSpeed = gameSpeed;
}

void BackgroundMoveLoopExtend::Start() {
    EventDispatcher::AddListener<GameEvent::OnStartAttack>(this, [this] { Settle(*pace, pace->gameSpeed); });
}

BackgroundMoveLoop& BackgroundMoveLoopExtend::AddCopy(SceneObject& tile) const {
    auto& copy = tile.Add<BackgroundMoveLoopExtend>();
    copy.pace = pace;
    return copy;
}

void BackgroundObject::Start() {
    if (!_isChild && _moveType != MoveType::Path)
        Object().SetLocalPosition({Object().LocalPosition().x, FarOff});
    After(Seconds(3), [this] { moving = true; });
}

void BackgroundObject::Update() {
    if (!moving || _moveType == MoveType::Path)
        return;
    if (_moveType != MoveType::Normal)
        Object().Rotate(-(_moveType == MoveType::Rotate ? _speed : 15) * Time::Delta());
    if (_moveType != MoveType::Rotate) {
        const Vec2 position = Object().LocalPosition() - Vec2{0, _speed * Time::Delta()};
        Object().SetLocalPosition({position.x, position.y < -FarOff ? FarOff : position.y});
    }
}
