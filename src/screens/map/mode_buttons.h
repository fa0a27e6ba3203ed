// The buttons of the four side modes. A locked one unfolds to say which level opens it.
#pragma once

#include "ui/parts.h"

enum class NotifiKey;
struct SideMode;

class ModePlayButton : public Widget {
public:
    static constexpr float showWidth = 900, hideWidth = 163;
    /// The whole unfolding or folding, in two halves.
    static constexpr float timeShow = 0.5f;

    explicit ModePlayButton(const SideMode& mode) : mode(mode) {}

    const SideMode& mode;
    bool isOpen = false;

    /// Unfolds or folds it, unless clicks are locked. Returns `isOpen`.
    bool PlayAnimClick();
    /// Each only from the other state, with the clicks locked while it moves.
    void ShowButton();
    void HideButton();
    void FoldAtOnce();
    /// Without one, the icon stays as it was.
    void SetIcon(const SpriteRef& icon);
    void SetInfo(int levelUnlock);
    void ShowInfo() { txtDescription->Object().SetActive(true); }
    void HideInfo() { txtDescription->Object().SetActive(false); }
    void SetListenerAction(std::function<void()> action);
    /// Locked or open, by the saved flag.
    void SetLocked(bool locked);

private:
    void OnAttach() override;
    void Unfold(bool open);

    Handle<Image> _imgIcon, lock;
    Handle<Label> txtDescription;
    Handle<ButtonAnimation> _button;
};

class ModePlayUI : public Widget {
public:
    /// Refreshes the four buttons, by the saved flags: the level is not read.
    void UnlockModes(int currentPlayerLevel);
    // Each refreshes its button, and tells whether the mode is open.
    bool UnlockBossBattleMode(int level);
    bool UnlockHalloweenMode(int level);
    bool UnlockDailyMode(int level);
    bool UnlockEndlessMode(int level);

    void ButtonHalloweenClicked();
    void ButtonBossBattleClicked();
    void ButtonEndlessClicked();
    void ButtonDailyChallengeClicked();
    void TapToHideAll();
    void HideAllButton(const ModePlayButton* exceptButton);

private:
    void OnAttach() override;
    ModePlayButton& Button(NotifiKey badge) const;
    bool Unlock(ModePlayButton& button);
    /// Without the animation, which would lock the clicks.
    void FoldAtOnce();
    void Clicked(ModePlayButton& button);

    /// Halloween, boss battle, endless, daily challenge.
    std::vector<Handle<ModePlayButton>> modeButtons;
    Handle<ButtonAnimation> _btnTap;
};
