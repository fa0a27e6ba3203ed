// The base of every screen and popup. A page builds itself when it is added, starts hidden, and may be called before it
// has ever been shown.
#pragma once

#include "engine/core/names.h"
#include "engine/widgets/page_animator.h"
#include "ui/parts.h"

class PageBase : public Widget {
public:
    /// It is drawn over its siblings when it is shown.
    bool IsSetLastSibling = true;
    bool AllowShowBottomBar = false;
    std::string NamePage;

    bool IsShown() const { return Object().ActiveInHierarchy(); }
    ButtonAnimation* BtnBack() const { return _btnBack.Get(); }

    /// In the menus this also puts it on the page stack.
    virtual void ShowPage();
    /// Reopens the top page of a stack that was rebuilt after a battle.
    virtual void ShowPageWhenOpenUIScene();
    /// Another page takes over; this one stays on the stack.
    virtual void HideToNextToNewPage() { HidePage(); }
    /// The back button and the back key.
    virtual void HideToBackToPrePage();
    /// At the end of the "Show" animation: clicks count again.
    virtual void FinishAnim();
    /// Brings the page's badge up to date.
    virtual void CheckNotice() {}
    /// A pop-in, from larger and fainter.
    virtual void DoAnimation(float deltaX, float deltaY, float minAlpha, Ease ease, float time);

    void HidePage();
    void HidePageNonAction() { HidePage(); }
    void BackToPrePage();
    static void ShowBottomBar(bool state);

    static bool HasChildren(const SceneObject& t) { return !t.Children().empty(); }
    /// Depth first: the children's first, in order, then its own.
    template <class T>
    static void GetAllChildHasComponent(std::vector<Handle<T>>& list, SceneObject& t) {
        for (SceneObject* child : t.Children())
            GetAllChildHasComponent(list, *child);
        if (T* component = t.Find<T>())
            list.emplace_back(component);
    }

protected:
    virtual void Build() = 0;
    /// The first time that it is shown. Overrides call this one.
    void Wake() override;
    virtual void InitSprite() {}

    // For `Build`. Each gives the page its "Show" animation, during which clicks are locked.
    void Animate(PageAnimator::Build show);
    /// For a full page.
    void FadeIn();
    /// For a popup.
    void PopIn(SceneObject& panel);

    /// A handler that is ignored while clicks are locked, and otherwise runs after the click sound.
    void OnTap(ButtonAnimation& button, std::function<void()> action);

    Handle<PageAnimator> Ani;
    /// Goes back.
    Handle<ButtonAnimation> _btnBack;
    /// Those that `DoAnimation` fades in, found the first time.
    std::vector<Handle<Image>> _imageComponents;

private:
    void OnAttach() final;
    void Activate();
};

/// A hidden page that fills `parent`. Its name is what finds it again after a battle.
template <class T>
T& AddPage(SceneObject& parent, std::string name = TypeName(typeid(T))) {
    SceneObject& object = parent.AddInactiveChild(std::move(name));
    object.Add<RectTransform>(Place::Fill());
    return object.Add<T>();
}

/// For what a page has besides the back key that means "back".
class BackButtonEvent : public Component {
public:
    Signal<> BackEvent;

    void BackButtonClicked() { BackEvent.Raise(); }
};
