// The campaign's map. When it has come in, it hands out what the player's progress has unlocked.
#pragma once

#include "screens/map/level_item.h"
#include "screens/map/mode_buttons.h"
#include "screens/map/tilted_map.h"
#include "ui/pages/ui_manager.h"

class SelectLevelPage : public PageBase, public LevelChoice {
public:
    std::vector<Handle<LevelItemUI>> Levels;

    /// Moves the mark. While clicks are locked, one with a `callBack` does not get that far.
    void SetSelect(LevelItemUI& levelItem, const std::function<void()>& callBack = {});
    /// Into that level's battle at once, without the start page.
    void LevelItemClicked(LevelItemUI& levelItem);
    /// Through the start page, for a level that there is.
    void ChooseLevel(int index) override;

    void HideToBackToPrePage() override;
    void ClosePage() { HideToBackToPrePage(); }
    void FinishAnim() override;

    /// Opens the side modes whose level has been reached, then refreshes their buttons.
    void ShowUpOpenModes();
    void ShowUpOpenEndless();
    void ShowUpOpenHalloweenMode();
    void ShowUpOpenBossBattle();
    void ShowUpOpenTrial();

private:
    void Build() override;
    void OnEnable() override;
    void BuildRoute(int levels);

    static void CheckNewUnlock();
    /// The parts of owned craft that the reached level unlocks.
    static void CheckNewUnlockShipOwn();

    Handle<TiltedMap> _scroll;
    Handle<LevelSelectMark> _levelSelectMark;
    Handle<ModePlayUI> modePlayUI;
};
