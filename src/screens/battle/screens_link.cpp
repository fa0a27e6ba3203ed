/*
 * Passes the battle's tutorial steps to the tutorial controller and leaves the tutorial level
 * after its last step, shown or not.
 */
#include "screens/battle/screens_link.h"

#include "ui/pages/loading.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

void LeaveTutorial() {
    // Left set, the flag would keep the home page from asking for its AutoIngame step.
    TutorialState::InTutorialLvl = false;
    *UIManager::ActionLoadPage = nullptr;
    LoadingController::Instance().LoadUIScene();
}

} // namespace

void ScreensLink::ShowTutorialStep(TutorialKey key, SceneObject* target) {
    if (key == TutorialKey::ShowBomb)
        hud->Skills->ShowBombButton();
    const bool last = key == TutorialKey::EndTutorialLvl;
    const bool shown = TutorialController::Instance().ShowTutorial(key, last ? LeaveTutorial : nullptr, target);
    if (shown && key == TutorialKey::UpPower)
        TutorialController::SetDetailScale(1.4f);
    // The level has no other way out.
    if (!shown && last)
        LeaveTutorial();
}
