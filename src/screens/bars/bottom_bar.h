// The five tabs. The chosen one grows and lifts its icon, and its page slides in as the last one slides out.
#pragma once

#include "engine/tween/tween.h"
#include "ui/messages/badges.h"
#include "ui/pages/ui_manager.h"

class BottomOverlayViewer : public BottomBarController {
public:
    void OnClickButton(int nextIndexActive);
    void BackToHome(PageBase& currentPage) override;
    void ShowNotiInButton(KindOfNotiBottomBar noti, bool state) override;

private:
    struct ButtonInformation {
        Handle<ButtonAnimation> MyButton;
        Handle<Image> icon;
        Handle<Label> label;
    };

    void OnAttach() override;
    void Update() override;

    void AddTab(const char* name, const char* text, const char* icon, PageBase* page, std::optional<NotifiKey> badge);
    void ShowChosen(int chosen);
    void OnChangePage(PageBase& current, PageBase& next, float direction);

    std::vector<ButtonInformation> _btaList;
    /// By tab. A tab without its page is locked.
    std::vector<Handle<PageBase>> _pageList;
    /// -1 while the page that is shown is none of the tabs'.
    int _currentIndexPage = -1;
    /// That the tabs were sized for.
    float barWidth = 0;
    Tween callHidePage;
    bool showing = false;
};
