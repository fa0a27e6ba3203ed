// The strip of cards that the selected chest can give, which drifts by itself and can be flung either way. Icons that
// leave one end come back at the other.
#pragma once

#include "data/kinds.h"
#include "engine/widgets/pointer.h"
#include "ui/parts.h"

/// One card of the strip: its picture in a frame of its grade's colour.
class TreasureRewardIcon : public Component {
public:
    TreasureRewardIcon(Image& icon, Image& frame) : _icon(&icon), _frame(&frame) {}

    void SetReward(SpriteRef iconShow, StarType type);

private:
    Handle<Image> _icon, _frame;
};

class ShowTreasureReward : public HitArea, public PressHandler, public DragHandler {
public:
    enum class Direct { Left = -1, Right = 1 };
    /// Canvas units in one of the speed's units.
    static constexpr float UnitsPerSpeed = 180;
    /// The width of one icon, to which the spacing is added.
    static constexpr float IconWidth = 125;

    /// Builds `count` icons.
    explicit ShowTreasureReward(int count, float spacing = 24);

    /// The cards of this kind of chest.
    void GetReward(int treasureType);
    void ResetPoint();
    /// The ids of the cards that this kind of chest can give, from the lowest grade.
    static std::vector<int> FindCardShow(int treasureType);

    float Speed() const { return _speed; }
    Direct Direction() const { return _direct; }
    const std::vector<int>& CardIds() const { return _lsCardIndex; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Wake() override;
    void Start() override { GetReward(0); }
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Wrap();
    void FindEnds();
    float Pitch() const { return spacing + IconWidth; }

    std::vector<Handle<SceneObject>> _arrReward;
    std::vector<Handle<TreasureRewardIcon>> _arrRewardIcon;
    std::vector<int> _lsCardIndex;
    Handle<SceneObject> _lefty, _righty;
    Direct _direct = Direct::Left;
    float _speed = 1, _limitX = 800, _maxSpeed = 20, _speedDown = 15;
    /// Along x, in the strip's units: where the press began, how far the drag has gone, and that at the last step.
    float _startX = 0, dragMoved = 0, _lastX = 0;
    bool _isDragging = false, layoutOn = true;
    float _dragTime = 0;
    int count;
    float spacing;
};
