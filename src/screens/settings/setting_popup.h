// The settings, with the ways to the store's rating page and to the support.
#pragma once

#include "ui/pages/page_base.h"

class SettingPopup : public PageBase {
public:
    static void ButtonRateClicked();
    static void ButtonContactUsClicked();

private:
    void Build() override;
};
