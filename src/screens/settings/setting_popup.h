// The settings, with the ways to the store's rating page and to the support.
#pragma once

#include "ui/pages/page_base.h"

class SettingPopup : public PageBase {
public:
    static void ButtonRateClicked();
    static void ButtonContactUsClicked();
    void ButtonCloseClicked() { HideToBackToPrePage(); }

private:
    void Build() override;

    /// The last covers the area around the popup, which closes it. The contact is there when a group is set.
    Handle<ButtonAnimation> _btnRate, _btnContactUs, _btnTap;
};
