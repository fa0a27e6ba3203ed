// A cell of the hangar's lists: a ship, a drone or a card with its border of rarity, its stars and level, and how it
// stands to the player (owned, equipped, chosen).
#pragma once

#include "data/item_showable.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

#include <functional>

class ButtonAnimation;

class ItemShow : public Widget {
public:
    using ClickAction = std::function<void(const std::shared_ptr<IItemShowable>&)>;

    /// The icon covers the whole cell rather than keeping a margin.
    bool _isStretchFull = false;

    const std::shared_ptr<IItemShowable>& Data() const { return data; }
    /// Shows the cell only for an item.
    void SetData(std::shared_ptr<IItemShowable> item);
    /// Replaces what a click does.
    void SetShowData(ClickAction action);
    void UpdateSelectedOrNot();
    /// Fits the icon to the grid's cell, less a margin, keeping its shape.
    void SetSizeIcon();

    /// Also the way a tap reaches it.
    ButtonAnimation& Button();

private:
    void OnAttach() override;
    void OnEnable() override;
    void UpdateUI();
    void Clicked();

    std::shared_ptr<IItemShowable> data;
    ClickAction action;
    Handle<ButtonAnimation> button;
    Handle<Image> _icon, _border;
    Handle<Label> _textLevel;
    Handle<SceneObject> _starGroup, _frameSelected, _blackPanel, _tick;
};

/// A cell, hidden, for a grid.
ItemShow& AddItemShow(SceneObject& parent, std::string name);
