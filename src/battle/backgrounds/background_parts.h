// What a background is made of: a sliding picture, layers of tiles, and things that drift past. They are placed by
// their local positions, under a holder that stands still while the camera shakes.
#pragma once

#include "engine/render/sprite_renderer.h"

/// A picture that covers the view. It is fitted as it is drawn, since a window may be resized while no step runs.
class Backdrop : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    void Draw(DrawList& list) override;
};

/// Slides its object's picture within its frame.
class BackgroundScroll : public Component {
public:
    /// `speed` is in pictures a second. `gameSpeed` multiplies it until the attack starts.
    void AssignVariable(float speed, float gameSpeed);
    void AssignVariable(SpriteRef sprite, float speed, float gameSpeed);

private:
    void OnAttach() override { _render = Object().Get<SpriteRenderer>(); }
    void Wake() override;
    void OnEnable() override { _render->TextureOffset = {}; }
    void Update() override;

    Handle<SpriteRenderer> _render;
    float _speed = 0, _gameSpeed = 1;
};

/// A tile of an endless layer. It puts a copy of itself behind it when its trailing edge comes into view, and is
/// destroyed when it has left.
class BackgroundMoveLoop : public Component {
public:
    enum class Type { Horizontal, Vertical };

    Type type = Type::Vertical;
    float speedMove = 5;
    /// Up in place of down, or left in place of right.
    bool flip = false;

protected:
    virtual float Offset() const;
    /// Adds to `tile` a component that moves as this one does.
    virtual BackgroundMoveLoop& AddCopy(SceneObject& tile) const { return tile.Add<BackgroundMoveLoop>(); }

private:
    void OnAttach() override { bg = Object().Get<SpriteRenderer>(); }
    void LateUpdate() override;
    void Generate(Vec2 position);

    Handle<SpriteRenderer> bg;
    bool hasSuccessor = false;
};

/// A tile whose layer starts at a multiple of its speed, and settles when the attack starts.
class BackgroundMoveLoopExtend : public BackgroundMoveLoop {
public:
    void SetSpeed(float speed, float gameSpeed);

private:
    /// All the tiles of a layer share one, so that they keep together while it changes.
    struct Pace : Tracked {
        float gameSpeed = 1;
    };

    void Start() override;
    float Offset() const override { return BackgroundMoveLoop::Offset() * pace->gameSpeed; }
    BackgroundMoveLoop& AddCopy(SceneObject& tile) const override;

    std::shared_ptr<Pace> pace = std::make_shared<Pace>();
};

class BackgroundObject : public Component {
public:
    enum class MoveType { Normal, Path, Rotate, MoveRotate };

    /// With `isChild` it starts where it was placed, and not far above the view.
    BackgroundObject(MoveType moveType, bool isChild) : _moveType(moveType), _isChild(isChild) {}

    MoveType ObjMoveType() const { return _moveType; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    void Start() override;
    void Update() override;

    MoveType _moveType;
    bool _isChild;
    float _speed = 0;
    bool moving = false;
};
