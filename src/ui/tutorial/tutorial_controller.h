// Remembers which tutorials are done, and decides whether one that is asked for is due.
#pragma once

#include "data/tutorial_state.h"
#include "framework/services/mono_service.h"

class TutorialController : public MonoService<TutorialController> {
public:
    /// True when it has begun. `endTutorialExtend` runs when it has ended, and `targetIngame` is for a text that points
    /// at something in the battle. A tutorial that points at a control waits until that is on the screen.
    bool ShowTutorial(TutorialKey key, std::function<void()> endTutorialExtend = {},
                      SceneObject* targetIngame = nullptr);
    /// True for `None`.
    bool CheckHasKey(TutorialKey key) const;
    bool IsShowingTutorial() const;
    bool IsInThisTutorial(TutorialKey key) const;
    static void SetDetailScale(float scale);

    void MarkDone(TutorialKey key, bool save);

    void OnAwake() override;

private:
    std::vector<std::string> _lsDoneKey;
    int _currentStage = 0;
};
