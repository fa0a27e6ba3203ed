/*
 * Puts the shared setting controls into a dialog and adds a row of links below them. The close
 * button, the shade around the dialog and the links are wired once, in Build.
 */
#include "screens/settings/setting_popup.h"

#include "engine/widgets/layout.h"
#include "platform/publisher/tolvik_sdk.h"
#include "screens/settings/controls.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

void SettingPopup::Build() {
    const Dialog dialog = AddDialog(Object(), "设置", {920, 980});
    AddSettingControls(dialog.panel);
    // The row covers the lowest 186 of the panel's 980 units, so it starts at 794, below the
    // controls' 740.
    SceneObject& links =
        AddWidget<HorizontalLayout>(dialog.panel, "Links", Place::AlongBottom(116, 70), LineOptions{.spacing = 30})
            .Object();
    _btnRate = AddButton(links, "Rate", Place::Centered({370, 116}), "评价游戏", "button_green", Theme::Icon("star"));
    _btnRate->OnClick.Add(this, ButtonRateClicked);
    // Without a group there is no contact button, and _btnContactUs stays empty.
    if (!Settings::Current().Publisher.SupportGroup.empty()) {
        _btnContactUs = AddButton(links, "Contact", Place::Centered({370, 116}), "联系我们", "button_green",
                                  Theme::Icon("support"));
        _btnContactUs->OnClick.Add(this, ButtonContactUsClicked);
    }

    _btnBack = dialog.AddClose();
    _btnTap = dialog.shade;
    _btnTap->OnClick.Add(this, &SettingPopup::ButtonCloseClicked);
    PopIn(dialog.panel);
}

void SettingPopup::ButtonRateClicked() {
    // No callback is passed, unlike in RatingPopup, so a rating from here leads to no gems and
    // does not set the rated mark.
    TolvikSDK::instance->appraise();
}

void SettingPopup::ButtonContactUsClicked() {
    const std::string text =
        "若您在游戏中遇到任何问题\n欢迎加入官方QQ交流群\n" + Settings::Current().Publisher.SupportGroup;
    UIManager::Instance->Announce->StartAnnounce({.Main = "联系我们", .Description = text}, true);
}
