// A tab of a page that shows one of several lists: its picture and title, and which of them is chosen.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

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
    Handle<Image> _bg;
    Handle<Label> _txtTitle;
};
