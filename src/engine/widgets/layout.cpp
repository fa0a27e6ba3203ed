/*
 * Sizes and places rectangles from their content. A group collects its shown children, lets
 * Arrange place them through Put, and keeps the returned size as its preferred size, which a
 * ContentFitter on the same object can then apply. Both report through UpdateLayout whether they
 * did any work.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

namespace {

/// The top left corner of a block with `spare` room around it, measured rightwards and downwards.
Vec2 AlignedCorner(Vec2 spare, const Padding& padding, Vec2 alignment) {
    // Alignment counts y upwards, hence the 1 - y: with 60 to spare, y = 1 adds nothing above the
    // block and y = 0 adds all 60.
    return {padding.left + spare.x * alignment.x, padding.top + spare.y * (1 - alignment.y)};
}

} // namespace

bool ContentFitter::UpdateLayout() {
    const auto* content = FindEnabled<SizedContent>(Object());
    if (!content)
        return false;
    const Vec2 size = RectTrans().Size(), preferred = content->PreferredSize();
    const Vec2 wanted{axes == Axes::Vertical ? size.x : preferred.x, axes == Axes::Horizontal ? size.y : preferred.y};
    // The tolerance keeps rounding from resizing the rectangle, and reporting a change, again and
    // again.
    if (Distance(size, wanted) < 0.01f)
        return false;
    RectTrans().SetSize(wanted);
    return true;
}

bool LayoutGroup::UpdateLayout() {
    if (arranged == Version())
        return false;
    Items items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (auto* rect = child.Find<RectTransform>(); rect && child.ActiveSelf() && !FindEnabled<IgnoreLayout>(child))
            items.push_back(rect);
    }
    preferredSize = Arrange(items);
    // Read again after Arrange, because resizing an item raises this group's own ShapeVersion;
    // with the version from before, the group would set itself off once more.
    arranged = Version();
    return true;
}

void LayoutGroup::Put(RectTransform& item, Vec2 corner, Vec2 size) {
    const Vec2 pivot = item.Pivot();
    // From the corner, with y down, to the pivot, with y up: corner (10, 20), size (100, 40) and a
    // central pivot give (60, -40).
    const Vec2 position{corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)};
    item.SetPlace({Anchor::TopLeft, Anchor::TopLeft, pivot, position, size});
}

void LineLayout::SetOptions(const LineOptions& value) {
    options = value;
    Invalidate();
}

Vec2 LineLayout::Arrange(const Items& items) {
    const int across = 1 - along;
    const Vec2 room = RectTrans().Size() - options.padding.Total();
    // The max keeps an empty group from getting a gap of minus one spacing.
    const float gaps = options.spacing * float(std::max(int(items.size()) - 1, 0));
    const auto sizeOf = [&](const RectTransform& item) {
        Vec2 size = item.Size();
        if (options.stretch)
            size[across] = room[across];
        if (options.share)
            size[along] = (room[along] - gaps) / float(items.size());
        return size;
    };

    // The first pass measures the whole line, since where it starts depends on its total length;
    // the second places the items.
    Vec2 block;
    block[along] = gaps;
    for (const RectTransform* item : items) {
        const Vec2 size = sizeOf(*item);
        block[along] += size[along];
        block[across] = std::max(block[across], size[across]);
    }

    float next = AlignedCorner(room - block, options.padding, options.alignment)[along];
    for (RectTransform* item : items) {
        const Vec2 size = sizeOf(*item);
        Vec2 corner = AlignedCorner(room - size, options.padding, options.alignment);
        corner[along] = next;
        Put(*item, corner, size);
        next += size[along] + options.spacing;
    }
    return block + options.padding.Total();
}

void GridLayout::SetOptions(const GridOptions& value) {
    options = value;
    Invalidate();
}

Vec2 GridLayout::Arrange(const Items& items) {
    if (items.empty())
        return options.padding.Total();
    const Vec2 room = RectTrans().Size() - options.padding.Total();
    const Vec2 pitch = options.cellSize + options.spacing;
    // The small allowance keeps rounding from dropping a column that fits exactly.
    const int fitting = int((room.x + options.spacing.x + 0.01f) / std::max(pitch.x, 1.0f));
    // Room for 320 with cells of 100 and spacing of 10 fits 330 / 110 = 3. There is at least one
    // column, however narrow the group.
    const int columns = options.columns > 0 ? options.columns : std::max(fitting, 1);
    const int count = int(items.size());
    // Rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3. Each pitch includes a
    // spacing, so the one after the last cell is taken off.
    const Vec2 block = pitch * Vec2(columns, (count + columns - 1) / columns) - options.spacing;

    const Vec2 first = AlignedCorner(room - block, options.padding, options.alignment);
    for (int i = 0; i < count; ++i)
        Put(*items[i], first + pitch * Vec2(i % columns, i / columns), options.cellSize);
    return block + options.padding.Total();
}

bool ShareHeight(SceneObject& list, float room, float spacing, float least, float most) {
    std::vector<RectTransform*> rows;
    for (SceneObject* child : list.Children())
        if (child->ActiveSelf())
            rows.push_back(&child->Get<RectTransform>());
    if (rows.empty())
        return false;
    const float count = float(rows.size());
    // Four rows in 500 with spacing 10 get (500 - 30) / 4 = 117.5 each, before the limits. `least`
    // must not exceed `most`, or std::clamp is undefined.
    const float height = std::clamp((room - spacing * (count - 1)) / count, least, most);
    bool changed = false;
    for (RectTransform* row : rows)
        if (row->Size().y != height) {
            row->SetHeight(height);
            changed = true;
        }
    return changed;
}
