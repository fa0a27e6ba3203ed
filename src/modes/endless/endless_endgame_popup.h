// The end of an endless run, over the battle: it pays what the run kept, or first asks whether a running one is to be
// left, which forfeits its score but not its round rewards.
#pragma once

#include "modes/endless/endless_result_panel.h"

class EndlessEndgamePopup : public Widget {
public:
    /// The battle goes on.
    Delegate<> OnNoClick;
    /// Leaves the battle.
    Delegate<> OnClaimClick;

    /// Shows the result and pays it. A run is paid once: what a later call finds was earned after that and is dropped.
    void GameOver();
    /// Asks whether to leave the run.
    void MakeSure();

private:
    void OnAttach() override;
    void OnBtnYesClick();
    void OnBtnNoClick();
    void CalculateScore(int round);

    EndlessResultPanel result;
    Handle<SceneObject> _gameOverPopup, _makeSurePopup;
    Handle<ButtonAnimation> _btnNo, _btnYes;
    /// The score of the run as it is paid.
    EndlessResult kept;
    bool forfeit = false, settled = false;
};
