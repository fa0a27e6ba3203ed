// A word of praise after each wave, and the warning before a boss.
#pragma once

#include "engine/widgets/page_animator.h"
#include "framework/events/game_event.h"
#include "framework/services/singleton.h"
#include "ui/parts.h"

class StatusController : public Singleton<StatusController, Widget> {
public:
    /// Plays that animation, 0.8 s of real time from now.
    void ViewStatus(std::string name);
    void ViewRandomStatus();
    void ViewWarnningStatus();
    void OnEndAnimation() { _ani->Object().SetActive(false); }

private:
    void OnAttach() override;
    void OnAwake() override;
    void Praise(Sequence show, const std::string& words);
    void Warn(Sequence show);

    Handle<PageAnimator> _ani;
    Handle<Image> band;
    Handle<Label> text;
};
