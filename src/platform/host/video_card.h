// What a desktop shows in place of a rewarded video: a card over everything else that counts down a few seconds and
// can be skipped. The game behind it holds still, and hears neither touches nor keys.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class Label;

class VideoCard : public Component {
public:
    static constexpr float Length = 3;

    /// `onEnd` hears whether the video was watched to its end, once the card has gone.
    static VideoCard& Show(SceneObject& parent, Delegate<bool> onEnd);

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    Routine Play();
    Routine FadeTo(float alpha);
    void ShowProgress(float elapsed);

    Delegate<bool> onEnd;
    bool skipped = false;

    Handle<CanvasGroup> group;
    Handle<Image> orbit, progress;
    Handle<Label> countdown;
};
