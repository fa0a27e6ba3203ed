/*
 * Keeps a fixed pool of icons and moves the visible ones along a strip as an endless belt. Picking
 * a chest fills the pool with its cards and lays them out in a row; Update then shifts them by
 * speed and direction, and Wrap carries the icon at one end round to the other. Dragging does not
 * place the icons directly: it sets the speed and direction that Update uses, and after release
 * the speed falls back to a slow drift. The two end handles have to be found again after a change
 * of layout.
 */
#include "economy/chests/show_treasure_reward.h"

#include "data/cards/card_data.h"
#include "data/economy/chests/treasure_data.h"
#include "engine/core/time.h"

#include <cmath>

void TreasureRewardIcon::SetReward(SpriteRef iconShow, StarType type) {
    _icon->Sprite = std::move(iconShow);
    _frame->Tint = DataConfig::Instance().BoundCardColor.at(std::size_t(type) - 1);
}

ShowTreasureReward::ShowTreasureReward(int count, float spacing) : count(count), spacing(spacing) {}

// The pool is built once and hidden; GetReward shows as many icons as it needs. The left anchor is
// what makes positions count from the strip's left edge, as Wrap expects.
void ShowTreasureReward::Wake() {
    for (int i = 0; i < count; ++i) {
        SceneObject& item =
            AddRect(Object(), fmt::format("Reward{}", i), Place::At(Anchor::Left, {IconWidth, IconWidth})).Object();
        // Grey, so that the grade's colour tints it.
        Image& frame = AddSkin(item, "rewardFrame", Place::Fill(), "card_0");
        frame.BlocksPointer = false;
        Image& icon = AddPicture(item, "Icon", Place::Fill({.left = 14, .top = 14, .right = 14, .bottom = 14}));
        _arrReward.emplace_back(item);
        _arrRewardIcon.emplace_back(item.Add<TreasureRewardIcon>(icon, frame));
        item.SetActive(false);
    }
    ResetPoint();
}

// Stars are the outer loop, so the ids come grouped by star in the order of the chest's own list.
// A kind without a card of that star gives -1 and is left out.
std::vector<int> ShowTreasureReward::FindCardShow(int treasureType) {
    std::vector<int> ids;
    const auto catalogue = CardData::Instance();
    for (const StarType star :
         TreasureData::Instance()->lsTreasureInfor.at(std::size_t(treasureType)).lsTreasureReward())
        for (int kind = 0; kind <= int(CardType::Drone); ++kind)
            if (const int id = catalogue->HasCard(CardType(kind), star); id != -1)
                ids.push_back(id);
    return ids;
}

void ShowTreasureReward::GetReward(int treasureType) {
    layoutOn = true;
    _lsCardIndex = FindCardShow(treasureType);
    const auto catalogue = CardData::Instance();
    // Ids beyond the pool are not shown, and icons beyond the ids are hidden.
    const std::size_t shown = std::min(_lsCardIndex.size(), _arrReward.size());
    for (std::size_t i = 0; i < _arrReward.size(); ++i) {
        SceneObject& item = *_arrReward[i];
        item.SetActive(i < shown);
        if (i >= shown)
            continue;
        const Card& card = catalogue->Cards.at(std::size_t(_lsCardIndex[i]));
        _arrRewardIcon[i]->SetReward(Theme::Picture(card.Icon), card.Star);
        // Laid out from the left edge, as a row would be.
        item.Get<RectTransform>().SetAnchoredPosition({IconWidth / 2 + spacing + float(i) * Pitch(), 0});
    }
    // The first centres are at 86.5, 235.5 and 384.5 with a spacing of 24, so the ends of the
    // former layout no longer hold.
    ResetPoint();
}

// Then the true ends are found, as after a wrap: an end taken for another would be wrapped onto its neighbour.
void ShowTreasureReward::ResetPoint() {
    if (_arrReward.empty())
        return;
    _lefty = _righty = *_arrReward.front();
    FindEnds();
}

// Speed 1 moves the strip 180 units a second, and the cap of 20 moves it 3600. After a fling the
// speed drops by 15 a second, so from 20 it is back at 1 in about 1.3 s.
void ShowTreasureReward::Update() {
    const float step = Time::Delta();
    if (layoutOn && _lefty) {
        for (const Handle<SceneObject>& item : _arrReward) {
            if (!item->ActiveSelf())
                continue;
            RectTransform& rect = item->Get<RectTransform>();
            rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{_speed * float(_direct) * step * UnitsPerSpeed, 0});
        }
        Wrap();
    }
    if (_isDragging) {
        // A finger held still stops the strip under it.
        if (std::abs(_lastX - _startX - dragMoved) <= 0.1f)
            _speed = 0;
        // Kept for the next step, which compares the drag with it to tell whether the finger has
        // moved.
        _lastX = _startX + dragMoved;
    } else if (_speed > 1) {
        _speed = std::max(_speed - step * _speedDown, 1.0f);
    } else {
        _speed = 1;
    }
}

// Positions are along the strip from its left edge, where the icon's centre stands; the limits lie about its middle.
void ShowTreasureReward::Wrap() {
    const float middle = Object().Get<RectTransform>().Size().x / 2;
    const auto x = [&](const Handle<SceneObject>& item) {
        return item->Get<RectTransform>().AnchoredPosition().x - middle;
    };
    bool wrapped = false;
    if (_direct == Direct::Left && x(_lefty) < -_limitX) {
        _lefty->Get<RectTransform>().SetAnchoredPosition(_righty->Get<RectTransform>().AnchoredPosition() +
                                                         Vec2{Pitch(), 0});
        wrapped = true;
    } else if (_direct == Direct::Right && x(_righty) > _limitX) {
        _righty->Get<RectTransform>().SetAnchoredPosition(_lefty->Get<RectTransform>().AnchoredPosition() -
                                                          Vec2{Pitch(), 0});
        wrapped = true;
    }
    if (wrapped)
        FindEnds();
}

// After a wrap the old end is now the farthest on the other side; comparing it with the active
// icons moves both handles to the true ends.
void ShowTreasureReward::FindEnds() {
    for (const Handle<SceneObject>& item : _arrReward) {
        if (!item->ActiveSelf())
            continue;
        const float at = item->Position().x;
        if (at < _lefty->Position().x)
            _lefty = *item;
        if (at > _righty->Position().x)
            _righty = *item;
    }
}

void ShowTreasureReward::OnPointerDown(const PointerEvent& event) {
    _startX = event.PositionIn(Object()).x;
    _lastX = _startX;
    dragMoved = 0;
    _speed = 0;
}

void ShowTreasureReward::OnDrag(const PointerEvent& event) {
    _isDragging = true;
    _dragTime += Time::Delta();
    dragMoved = event.PositionIn(Object()).x - _startX;
    // The average speed since the press: 300 units in 0.25 s gives 12. With no time counted yet
    // the speed is left alone, which avoids a division by zero.
    if (_dragTime > 0)
        _speed = std::min(std::abs(dragMoved) / _dragTime / 100, _maxSpeed);
    _direct = dragMoved < 0 ? Direct::Left : Direct::Right;
}

// Speed and direction are kept, and they are what carries the fling on. The time has to be
// cleared, or the next drag would be averaged over this one too.
void ShowTreasureReward::OnPointerUp(const PointerEvent& /*event*/) {
    _dragTime = 0;
    _isDragging = false;
    _lastX = _startX = dragMoved = 0;
}

// The strip stands still while paused, and its ends are found afresh before it moves again.
void ShowTreasureReward::OnApplicationPause(bool paused) {
    layoutOn = !paused;
    if (!paused)
        ResetPoint();
}
