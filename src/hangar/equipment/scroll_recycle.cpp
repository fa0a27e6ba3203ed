/*
 * Scrolls a long list by moving five row objects and refilling the one that goes round.
 * SetDataShow cuts the list into data rows, and _currentIndex names the data row held by the
 * middle object, so object i shows data row _currentIndex - 2 + i. Drag sets a direction and a
 * speed, Update moves the rows and lets the speed die away, and both end in CheckMiddle, which
 * recycles rows once the middle one has passed the window's centre. Build has to run first, since
 * it makes and measures the rows.
 */
#include "hangar/equipment/scroll_recycle.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"

#include <fmt/format.h>

#include <limits>

namespace {

// Shortens the speed by `by` and keeps its direction: {0, 5} less 0.02 becomes {0, 4.98}. A speed
// no longer than `by` becomes zero, which also keeps a zero length out of the division.
Vec2 TowardsZero(Vec2 speed, float by) {
    const float length = Length(speed);
    return length <= by ? Vec2{} : speed * ((length - by) / length);
}

} // namespace

// Every cell is set, so a short last row clears what its spare cells showed before: with two
// items, cells 2 and 3 hide.
void GroupRecycle::ChangeItem(const std::vector<std::shared_ptr<IItemShowable>>* row) {
    for (std::size_t i = 0; i < Items.size(); ++i)
        Items[i]->SetData(row && i < row->size() ? (*row)[i] : nullptr);
}

void GroupRecycle::SetupShowData(const ItemShow::ClickAction& action) {
    for (const Handle<ItemShow>& cell : Items)
        cell->SetShowData(action);
}

// Redraws just the marks of choice and ownership. A changed level or picture needs ChangeItem.
void GroupRecycle::UpdateAllItem() {
    for (const Handle<ItemShow>& cell : Items)
        cell->UpdateSelectedOrNot();
}

void ScrollRecycleController::Build(int itemPerGroup, Vec2 cellSize, Vec2 gap) {
    Object().GetOrAdd<Mask>().BlocksPointer = true;
    _itemPerGroup = itemPerGroup;
    // There is one gap fewer than there are cells: four cells of 200 with gaps of 10 make a row
    // 830 wide.
    const Vec2 row{float(itemPerGroup) * cellSize.x + float(itemPerGroup - 1) * gap.x, cellSize.y};
    _spacePerContent = gap;
    for (int i = 0; i < RowObjects; ++i) {
        auto& group = AddWidget<GroupRecycle>(Object(), fmt::format("Row{}", i), Place::Centered(row));
        group.Object().Add<HorizontalLayout>(LineOptions{.spacing = gap.x});
        for (int k = 0; k < itemPerGroup; ++k) {
            ItemShow& cell = AddItemShow(group.Object(), fmt::format("Cell{}", k));
            cell.RectTrans().SetSize(cellSize);
            group.Items.emplace_back(cell);
        }
        _groupOfItem.emplace_back(group);
    }
    // Measuring reads the first row, so the rows must exist by now, and the positions are worked
    // out from what it measured.
    GetSize();
    InitPositionVertical();
}

void ScrollRecycleController::GetSize() {
    if (_groupOfItem.empty())
        return;
    _sizeMaskShow = RectTrans().Size();
    _sizeGroup = _groupOfItem.front()->RectTrans().Size();
    _distanceBetweenGroup = _sizeGroup + _spacePerContent;
    // Where InitPositionVertical puts the second row object. With a window of 1000, rows of 200
    // and a gap of 20 it is 500 + 100 - 220 = 380.
    _limitPosition = _sizeMaskShow.y / 2 + _sizeGroup.y / 2 - _distanceBetweenGroup.y;
}

// Ten items at four to a row give data rows of 4, 4 and 2. Object 0 gets row -1, which is empty,
// so the list begins at object 1 and the middle object holds data row 1. The objects are not moved
// here.
void ScrollRecycleController::SetDataShow(ItemShowList list) {
    _dataShow = std::move(list);
    _groupData.clear();
    for (std::size_t i = 0; i < _dataShow.size(); ++i) {
        if (i % std::size_t(std::max(_itemPerGroup, 1)) == 0)
            _groupData.emplace_back();
        _groupData.back().push_back(_dataShow[i]);
    }
    SetCurrentIndex(0);
    for (int i = 0; i < int(_groupOfItem.size()); ++i)
        _groupOfItem[std::size_t(i)]->ChangeItem(Row(i - 1));
    SetCurrentIndex(1);
}

// Null for an index off either end, which ChangeItem takes as a row with all its cells hidden.
const std::vector<std::shared_ptr<IItemShowable>>* ScrollRecycleController::Row(int index) const {
    return index >= 0 && index < NumberTabGroup() ? &_groupData[std::size_t(index)] : nullptr;
}

void ScrollRecycleController::SetCurrentIndex(int index) {
    _currentIndex = index;
    if (_nextButton)
        _nextButton->SetActive(index < NumberTabGroup() - 1);
    if (_previousButton)
        _previousButton->SetActive(index > 0);
}

void ScrollRecycleController::SetupShowData(const ItemShow::ClickAction& action) {
    for (const Handle<GroupRecycle>& group : _groupOfItem)
        group->SetupShowData(action);
}

void ScrollRecycleController::UpdateAllItem() {
    for (const Handle<GroupRecycle>& group : _groupOfItem)
        group->UpdateAllItem();
}

// Object 0 sits just above the window and the rest follow downwards: with the sizes 1000, 200 and
// 20 they stand at 600, 380, 160, -60 and -280. Index 1 goes with the rows as SetDataShow fills
// them.
void ScrollRecycleController::InitPositionVertical() {
    SetCurrentIndex(1);
    for (int i = 0; i < int(_groupOfItem.size()); ++i)
        _groupOfItem[std::size_t(i)]->RectTrans().SetAnchoredPosition(
            {0, _sizeMaskShow.y / 2 + _sizeGroup.y / 2 - float(i) * _distanceBetweenGroup.y});
}

void ScrollRecycleController::InitPositionHorizontal() {
    // Spreads the rows evenly about the centre: five of them stand at -2, -1, 0, 1 and 2
    // distances.
    const float middle = float(_groupOfItem.size() - 1) / 2;
    for (int i = 0; i < int(_groupOfItem.size()); ++i)
        _groupOfItem[std::size_t(i)]->RectTrans().SetAnchoredPosition(
            {_distanceBetweenGroup.x * (float(i) - middle), 0});
}

bool ScrollRecycleController::AcceptsDrag(Vec2 direction) const {
    switch (_type) {
    case TypeMovement::Vertical:
        return std::abs(direction.y) >= std::abs(direction.x);
    case TypeMovement::Horizontal:
        return std::abs(direction.x) >= std::abs(direction.y);
    default:
        return true;
    }
}

void ScrollRecycleController::OnDrag(const PointerEvent& event) {
    PointerEvent before = event;
    // Both ends of the movement are converted to the object's own space and then subtracted, so
    // the result is in canvas units whatever the canvas's scale.
    before.Position -= event.Delta;
    Drag(event.PositionIn(Object()) - before.PositionIn(Object()));
}

void ScrollRecycleController::Drag(Vec2 pointerMovement) {
    const Vec2 movement = pointerMovement * Time::RealDelta;
    const bool backwards = _dir == Direction::Right || _dir == Direction::Down;
    const bool forwards = _dir == Direction::Left || _dir == Direction::Up;
    if ((backwards && _currentIndex < 0) || (forwards && _currentIndex >= NumberTabGroup()))
        return;
    switch (_type) {
    case TypeMovement::Vertical:
        _dir = movement.y < 0 ? Direction::Down : Direction::Up;
        // Replaces the old speed rather than adding to it, and leaves the moving to Update. A drag
        // of 500 units with a delta of 0.02 gives 10 a step; 2000 would give 40 and is held to 20.
        _speed = {0, std::clamp(movement.y, -_limitSpeed.y, _limitSpeed.y)};
        break;
    case TypeMovement::Horizontal:
        _dir = movement.x < 0 ? Direction::Left : Direction::Right;
        _speed = {std::clamp(movement.x, -_limitSpeed.x, _limitSpeed.x), 0};
        break;
    case TypeMovement::Both:
        _speed = movement;
        break;
    }
    // A turn of direction alone can put the middle row on the far side of the centre, before
    // anything has moved.
    CheckMiddle();
}

void ScrollRecycleController::Update() {
    if (_groupOfItem.size() < 3)
        return;
    _speed = TowardsZero(_speed, Time::Delta());
    const float y = _groupOfItem[2]->RectTrans().AnchoredPosition().y;
    const bool down = _dir == Direction::Down, up = _dir == Direction::Up;
    // The ends are tested together with the direction, so a list stopped at one end can still be
    // dragged the other way.
    if ((_currentIndex <= 0 && down && y <= _limitPosition) ||
        (_currentIndex >= NumberTabGroup() - 1 && up && y >= -_limitPosition)) {
        _speed = {};
        return;
    }
    if (_speed == Vec2{})
        return;
    // All rows move by the same amount, which keeps their spacing.
    for (const Handle<GroupRecycle>& group : _groupOfItem)
        group->RectTrans().SetAnchoredPosition(group->RectTrans().AnchoredPosition() + _speed);
    CheckMiddle();
}

bool ScrollRecycleController::Crossed(const GroupRecycle& middle) const {
    // `min` is the smallest positive normal float, not a negative number. A row at exactly 0
    // therefore counts as crossed going left or down, but not going right or up.
    constexpr float tiny = std::numeric_limits<float>::min();
    const Vec2 at = middle.RectTrans().AnchoredPosition();
    switch (_dir) {
    case Direction::Left:
        return at.x < tiny;
    case Direction::Right:
        return at.x > tiny;
    case Direction::Up:
        return at.y > tiny;
    case Direction::Down:
        return at.y < tiny;
    default:
        return false;
    }
}

void ScrollRecycleController::CheckMiddle() {
    if (_groupOfItem.size() < 3)
        return;
    // A fast glide may pass several rows in one step; the ends stop it long before it runs out of them.
    for (int guard = 0; guard < 64 && Crossed(*_groupOfItem[(_groupOfItem.size() - 1) / 2]); ++guard) {
        const bool backwards = _dir == Direction::Right || _dir == Direction::Down;
        // Stops before a recycle that would take the index below 0 or past the last data row.
        if ((backwards && _currentIndex <= 0) || (!backwards && _currentIndex >= NumberTabGroup() - 1))
            return;
        Recycle();
    }
}

// The index moves first, because the refill is reckoned from the new one. Going up from index 4
// makes it 5, and the top object goes to the bottom with data row 7; going down from 4 makes it 3,
// and the bottom object goes to the top with data row 1.
void ScrollRecycleController::Recycle() {
    const bool vertical = _type != TypeMovement::Horizontal;
    const std::size_t n = _groupOfItem.size();
    if (_dir == Direction::Right || _dir == Direction::Down) {
        SetCurrentIndex(_currentIndex - 1);
        Handle<GroupRecycle> row = _groupOfItem.back();
        _groupOfItem.pop_back();
        _groupOfItem.insert(_groupOfItem.begin(), row);
        // Placed from its new neighbour rather than from a fixed spot, so the gap holds however
        // far the rows have glided.
        const Vec2 next = _groupOfItem[1]->RectTrans().AnchoredPosition();
        row->RectTrans().SetAnchoredPosition(vertical ? next + Vec2{0, _distanceBetweenGroup.y}
                                                      : next - Vec2{_distanceBetweenGroup.x, 0});
        row->ChangeItem(Row(_currentIndex - 2));
    } else {
        SetCurrentIndex(_currentIndex + 1);
        Handle<GroupRecycle> row = _groupOfItem.front();
        _groupOfItem.erase(_groupOfItem.begin());
        _groupOfItem.push_back(row);
        const Vec2 previous = _groupOfItem[n - 2]->RectTrans().AnchoredPosition();
        row->RectTrans().SetAnchoredPosition(vertical ? previous - Vec2{0, _distanceBetweenGroup.y}
                                                      : previous + Vec2{_distanceBetweenGroup.x, 0});
        row->ChangeItem(Row(_currentIndex + 2));
    }
}
