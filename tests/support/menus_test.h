// The fixture of tests that need the menus: a manager with a plain home page, to which a test adds its own.
#pragma once

#include "platform/start_platform.h"
#include "support/game_data_test.h"
#include "ui/pages/loading.h"
#include "ui/pages/page_stack.h"
#include "ui/pages/ui_manager.h"

/// Has nothing but its animation.
class PlainPage : public PageBase {
    void Build() override { FadeIn(); }
};

class MenusTest : public GameDataTest {
protected:
    /// `addPages` runs whenever the menus are built. `settle` is how long they then run.
    void OpenMenus(
        const std::function<void(UIManager&)>& addPages = [](UIManager&) {}, float settle = 2) {
        StartPlatform();
        RegisterLoadingOverlay();
        Scene::Register(SceneName::Menus, [addPages](SceneObject& root) {
            UIManager& ui = UIManager::Create(root, true);
            ui.HomePage = AddPage<PlainPage>(*ui.Pages, "HomePage");
            addPages(ui);
        });
        Scene::Load(SceneName::Menus);
        Run(settle);
    }

    static UIManager& Ui() { return *UIManager::Instance; }
    static const std::vector<std::string>& Stack() { return *UIManagerStatic::PagesName; }

    static bool Shows(std::string_view text) {
        const auto labels = Scene::Root().FindAllInChildren<Label>(SceneObject::Among::Active);
        return std::ranges::count(labels, text, &Label::Text) > 0;
    }
};
