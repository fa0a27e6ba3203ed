// Groups that arrange their shown children, and rectangles that take the size of their content. A group lays out only
// when a child comes, goes or changes its size, so in between a child may be moved freely.
#pragma once

#include "engine/widgets/widget.h"

#include <optional>

/// A widget whose content has a size of its own.
class SizedContent {
public:
    virtual Vec2 PreferredSize() const = 0;

protected:
    ~SizedContent() = default;
};

enum class Axes { Horizontal, Vertical, Both };

/// Gives each shown child of `list` an equal share of `room`, less `spacing` between them, kept within `least` and
/// `most`: on a tall screen a short list shows larger rows rather than an empty lower half. Whether any height changed.
bool ShareHeight(SceneObject& list, float room, float spacing, float least, float most);

/// Gives its rectangle the preferred size of the label or group on the same object.
class ContentFitter final : public Widget {
public:
    explicit ContentFitter(Axes axes = Axes::Vertical) : axes(axes) {}

private:
    bool UpdateLayout() override;

    Axes axes;
};

/// Keeps its object out of the parent's group: a background, a badge.
class IgnoreLayout final : public Component {};

class LayoutGroup : public Widget, public SizedContent {
public:
    Vec2 PreferredSize() const override { return preferredSize; }

protected:
    using Items = std::vector<RectTransform*>;

    void Invalidate() { arranged.reset(); }
    /// Puts the item's top left corner at `corner`, which is measured rightwards and downwards from the group's.
    static void Put(RectTransform& item, Vec2 corner, Vec2 size);

private:
    /// Returns the preferred size.
    virtual Vec2 Arrange(const Items& items) = 0;

    void OnEnable() override { Invalidate(); }
    bool UpdateLayout() override;
    std::uint64_t Version() const { return Object().ChildrenVersion() + RectTrans().ShapeVersion(); }

    std::optional<std::uint64_t> arranged;
    Vec2 preferredSize;
};

struct LineOptions {
    float spacing = 0;
    Padding padding;
    /// Where the items gather when there is room to spare.
    Vec2 alignment = Anchor::Center;
    /// Items fill the group across the line: the rows of a list become as wide as the list.
    bool stretch = false;
    /// Items share the line's length equally.
    bool share = false;
};

class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return options.spacing; }
    const LineOptions& Options() const { return options; }
    void SetOptions(const LineOptions& value);

protected:
    LineLayout(int axis, const LineOptions& options) : along(axis), options(options) {}

private:
    Vec2 Arrange(const Items& items) override;

    int along;
    LineOptions options;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    explicit HorizontalLayout(const LineOptions& options = {}) : LineLayout(0, options) {}
};

/// From the top down.
class VerticalLayout final : public LineLayout {
public:
    explicit VerticalLayout(const LineOptions& options = {}) : LineLayout(1, options) {}
};

struct GridOptions {
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Padding padding;
    Vec2 alignment = Anchor::Top;
    /// With 0, as many as fit.
    int columns = 0;
};

/// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridOptions& options = {}) : options(options) {}

    Vec2 CellSize() const { return options.cellSize; }
    const GridOptions& Options() const { return options; }
    void SetOptions(const GridOptions& value);

private:
    Vec2 Arrange(const Items& items) override;

    GridOptions options;
};
