/*
 * Carries a page through its life: built when attached, wired when first shown, then activated,
 * hidden and stepped back from. The pages share `UIManager::IsLockClick`: `Activate` sets it for a
 * "Show" animation, and `FinishAnim` or `HidePage` clears it. In the menus `ShowPage` also puts
 * the page on the stack of `UIManagerStatic`, and `BackToPrePage` pops that stack and opens what
 * lies below.
 */
#include "ui/pages/page_base.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/pages/page_stack.h"
#include "ui/pages/ui_manager.h"

void PageBase::OnAttach() {
    Widget::OnAttach();
    Build();
}

void PageBase::Wake() {
    // The method is virtual, so a page that overrides it gets its own version from the button too.
    if (_btnBack)
        _btnBack->OnClick.Add(this, &PageBase::HideToBackToPrePage);
    InitSprite();
}

void PageBase::Activate() {
    if (Ani)
        Ani->Play("Show");
    // Locks only when there is an animation whose end calls `FinishAnim` and unlocks again. The
    // question must come before `SetActive`, after which the page would count as already shown.
    if (Ani && !IsShown())
        UIManager::IsLockClick = true;
    Object().SetActive(true);
    if (IsSetLastSibling)
        Object().SetAsLastSibling();
    ShowBottomBar(AllowShowBottomBar);
}

void PageBase::ShowPage() {
    Activate();
    if (UIManager::Instance->IsUIScene && UIManagerStatic::PeekCustome() != this)
        UIManagerStatic::PushCustome(*this);
}

void PageBase::ShowPageWhenOpenUIScene() {
    Log::Info("open ui scene");
    Activate();
}

void PageBase::HideToBackToPrePage() {
    if (UIManager::IsLockClick)
        return;
    HidePage();
    BackToPrePage();
}

void PageBase::FinishAnim() {
    UIManager::IsLockClick = false;
}

void PageBase::HidePage() {
    UIManager::IsLockClick = false;
    Object().SetActive(false);
    ClickSound();
}

// A page with the bottom bar, other than the home page, is handed to `BackToHome`. After another
// page the one beneath is shown again; it is on top by then, so `ShowPage` does not push it twice.
void PageBase::BackToPrePage() {
    const UIManager& ui = *UIManager::Instance;
    if (UIManagerStatic::PageStack->empty() || !ui.IsUIScene)
        return;
    PageBase* left = UIManagerStatic::PopCustome();
    if (!left)
        return;
    if (left->AllowShowBottomBar && left != ui.HomePage.Get())
        ui.BottomControler->BackToHome(*left);
    else if (PageBase* below = UIManagerStatic::PeekCustome())
        below->ShowPage();
}

void PageBase::ShowBottomBar(bool state) {
    if (const Handle<BottomBarController>& bar = UIManager::Instance->BottomControler)
        bar->Object().SetActive(state);
}

void PageBase::DoAnimation(float deltaX, float deltaY, float minAlpha, Ease ease, float time) {
    // Starts off the resting scale and returns to it: a scale of 1 with a delta of 0.2 starts at
    // 1.2.
    const Vec2 resting = Object().LocalScale();
    Object().SetLocalScale(resting + Vec2{deltaX, deltaY});
    Tween::Scale(Object(), resting, time).Ease(ease);
    if (_imageComponents.empty())
        GetAllChildHasComponent(_imageComponents, Object());
    for (const Handle<Image>& image : _imageComponents) {
        // The list is kept from the first call, so an image in it may have been destroyed since.
        if (!image)
            continue;
        image->Tint = {1, 1, 1, minAlpha};
        WidgetTween::Tint(*image, White, time).Ease(ease);
    }
}

void PageBase::Animate(PageAnimator::Build show) {
    Ani = Object().GetOrAdd<PageAnimator>();
    Ani->Add("Show", std::move(show));
    Ani->OnEnd("Show").Add(this, &PageBase::FinishAnim);
}

void PageBase::FadeIn() {
    // From where it stands, so that a page which was there all along under a popup does not blink when that closes.
    struct Fader : Component {
        void OnDisable() override { Object().Get<CanvasGroup>().Alpha = 0; }
    };
    auto& group = Object().GetOrAdd<CanvasGroup>();
    group.Alpha = 0;
    Object().Add<Fader>();
    Animate([&group](Sequence show) { show.Append(WidgetTween::Fade(group, 1, 0.22f)); });
}

void PageBase::PopIn(SceneObject& panel) {
    auto& group = Object().GetOrAdd<CanvasGroup>();
    Animate([&group, &panel](Sequence show) {
        group.Alpha = 0;
        panel.SetLocalScale(0.82f);
        show.Append(Tween::Scale(panel, 1, 0.25f).Ease(Ease::OutBack)).Join(WidgetTween::Fade(group, 1, 0.14f));
    });
}

void PageBase::OnTap(ButtonAnimation& button, std::function<void()> action) {
    button.OnClick.Add(this, [action = std::move(action)] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        action();
    });
}
