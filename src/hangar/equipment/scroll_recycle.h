// A list as long as it likes in five rows of cells: the row that leaves one edge goes round to the other and takes the
// next row of data, so only those five rows and their cells ever exist. It is moved by drags and the frame clock.
#pragma once

#include "data/item_showable.h"
#include "engine/widgets/pointer.h"
#include "hangar/equipment/item_show.h"

/// One row of cells.
class GroupRecycle : public Widget {
public:
    std::vector<Handle<ItemShow>> Items;

    /// Cell i shows item i of `row`, and the rest hide. Null hides them all.
    void ChangeItem(const std::vector<std::shared_ptr<IItemShowable>>* row);
    void SetupShowData(const ItemShow::ClickAction& action);
    void UpdateAllItem();
    RectTransform& RectTrans() const { return Widget::RectTrans(); }
};

class ScrollRecycleController : public Widget, public DragHandler {
public:
    enum class Direction { None, Left, Right, Up, Down };
    enum class TypeMovement { Horizontal, Vertical, Both };
    static constexpr int RowObjects = 5;

    TypeMovement _type = TypeMovement::Vertical;
    /// Canvas units per step, at most, on each axis.
    Vec2 _limitSpeed{20, 20};
    Vec2 _sizeMaskShow, _sizeGroup, _distanceBetweenGroup, _spacePerContent;
    float _limitPosition = 0;
    int _itemPerGroup = 4;

    /// Five rows of `itemPerGroup` cells of `cellSize`, `gap` apart, in a window of the object's size.
    void Build(int itemPerGroup, Vec2 cellSize, Vec2 gap);

    void SetDataShow(ItemShowList list);
    const ItemShowList& DataShow() const { return _dataShow; }
    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index);
    Direction Dir() const { return _dir; }
    int NumberTabGroup() const { return int(_groupData.size()); }
    Vec2 Speed() const { return _speed; }
    /// The rows, top first.
    const std::vector<Handle<GroupRecycle>>& GroupOfItem() const { return _groupOfItem; }

    void SetupShowData(const ItemShow::ClickAction& action);
    void UpdateAllItem();
    /// Measures the window and the rows.
    void GetSize();
    void InitPositionVertical();
    void InitPositionHorizontal();

    bool AcceptsDrag(Vec2 direction) const override;
    void OnDrag(const PointerEvent& event) override;
    /// The same for a pointer's movement in canvas units, as a drag would give it. A step moves the rows by the
    /// movement times the fixed step's time, and each step after slows them by its time.
    void Drag(Vec2 pointerMovement);

private:
    void OnEnable() override { InitPositionVertical(); }
    void Update() override;
    void CheckMiddle();
    bool Crossed(const GroupRecycle& middle) const;
    void Recycle();
    const std::vector<std::shared_ptr<IItemShowable>>* Row(int index) const;

    ItemShowList _dataShow;
    std::vector<std::vector<std::shared_ptr<IItemShowable>>> _groupData;
    std::vector<Handle<GroupRecycle>> _groupOfItem;
    Handle<SceneObject> _nextButton, _previousButton;
    int _currentIndex = 0;
    Direction _dir = Direction::None;
    Vec2 _speed;
};
