// The buttons of the four side modes. A locked one unfolds to say which level opens it.
#pragma once

#include "ui/parts.h"

struct SideMode;

class ModePlayButton : public Widget {
public:
    static constexpr float showWidth = 900, hideWidth = 163;

    explicit ModePlayButton(const SideMode& mode) : mode(mode) {}

    const SideMode& mode;
    bool isOpen = false;

    /// Locked or open, by the saved flag.
    void Refresh();
    /// Unfolds or folds it, unless clicks are locked. Returns `isOpen`.
    bool PlayAnimClick();
    void SetOpen(bool open);
    void FoldAtOnce();

private:
    void OnAttach() override;

    Handle<Image> _imgIcon, lock;
    Handle<Label> txtDescription;
};

class ModePlayUI : public Widget {
public:
    /// Opens the modes whose level has been reached, and shows their badges and tutorials.
    void ShowUpOpenModes();
    void TapToHideAll();

private:
    void OnAttach() override;
    /// Without the animation, which would lock the clicks.
    void FoldAtOnce();
    void Clicked(ModePlayButton& button);
    void HideAllButton(const ModePlayButton* exceptButton);

    std::vector<Handle<ModePlayButton>> modeButtons;
    Handle<ButtonAnimation> _btnTap;
};
