// A tab of a page that shows one of several lists: its picture and title, and which of them is chosen.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/theme.h"

/// One of a page's tabs.
class TabScript : public Widget {
public:
    explicit TabScript(std::string title) : title(std::move(title)) {}

    /// Also draws it over the other tabs.
    void SetSelected();
    void SetDeselected();

private:
    void OnAttach() override;

    std::string title;
    SpriteRef _selectedSprite = Theme::Skin("tab_selected"), _deselectedSprite = Theme::Skin("tab");
    Handle<Image> _bg;
    Handle<Label> _txtTitle;
};
