// The ways from scene to scene, and the overlay that covers them. It runs in real time and swallows all input.
#pragma once

#include "engine/widgets/canvas_group.h"
#include "framework/services/service.h"
#include "ui/pages/page_base.h"

namespace SceneName {
inline constexpr const char *Splash = "SplashScene", *Menus = "UIScene", *Battle = "InGameScene",
                            *TutorialBattle = "IngameScene";
}

class Loadding : public Widget {
public:
    bool isLoading = false;

    /// Fades in, changes the scene, and fades out. Dropped while another change is under way.
    void LoadScene(std::string sceneName, Delegate<> onComplete = {});
    /// The same without the overlay.
    void LoadSceneNoBg(std::string sceneName, Delegate<> onComplete = {});
    /// The caption blinks until the overlay hides.
    void LoadingTextAnim();

private:
    void OnAttach() override;
    void SetShown(bool shown);
    void SetAlpha(float value);
    Routine Fade(float to);
    Routine LoadCovered(std::string sceneName, Delegate<> onComplete);
    static Routine Load(std::string sceneName, Delegate<> onComplete);

    Handle<CanvasGroup> bg, emblem;
    Handle<Label> loading;
};

class LoadingController : public Service<LoadingController> {
public:
    static constexpr const char* ResourcePath = "Prefabs/Loading";

    bool IsLoading() const { return _loadingPage->isLoading; }

    void Reload();
    /// The caller sets `UIManager::ActionLoadPage` first.
    void LoadUIScene() { _loadingPage->LoadScene(SceneName::Menus); }
    /// Into the battle that `GamePlayState` describes.
    void LoadGamingScene();
    void LoadTutorial();

    void OnAwake() override { Reload(); }

private:
    friend ServiceCreator;
    LoadingController() = default;

    Handle<Loadding> _loadingPage;
};

/// Covers a change within the menus.
class LoadingPage : public PageBase {
public:
    bool IsLoading = false;

    /// Runs `callBack` while the screen is covered. Ignored while it is running or clicks are locked.
    void Loading(Delegate<> callBack);
    /// Only covers the screen.
    void OnLoading();
    void UpdatePage(float value);

private:
    void Build() override;
    bool Begin();
    void OnShowLoadingCompleted();
    void OnHideLoadingCompleted();

    Handle<PageAnimator> Anim;
    Handle<CanvasGroup> cover, emblem;
    Delegate<> _callBack;
};

void RegisterLoadingOverlay();
