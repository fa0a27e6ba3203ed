// The developers' menu in a battle. Holding the score opens a field for the access code, which switches the debug mode:
// what can't be afforded is then free, and the menu's buttons and keys work.
#pragma once

#include "engine/widgets/input_field.h"
#include "ui/parts.h"

class TestMenu : public Widget {
public:
    /// As it is stored.
    static bool IsDebug();

    void OpenCode() { Popup->SetActive(true); }
    void CheckCode();
    void ShowHideMenuTest();

    static void IncreasePlayerBulletLevel();
    static void DecreasePlayerBulletLevel();
    static void ButtonBulletLevelUpClick() { IncreasePlayerBulletLevel(); }
    static void ButtonBulletLevelDown() { DecreasePlayerBulletLevel(); }
    void ButtonFpsClick();
    static void ButtonReloadSceneClick();
    // The level manager's wave jumps change nothing.
    static void ButtonNextWaveClick();
    static void ButtonPreviousWaveClick();
    static void ButtonReplayCurrentWaveClick();
    static void ButtonUnlockAllMap();
    static void ButtonStartAt1();
    void ButtonChangeModeClick();
    /// Ignores a ship that there is not.
    static void ChangeShip(int index);
    void ChangeType();

private:
    void OnAttach() override;
    void Start() override;
    void Update() override;
    void BuildCodePopup();
    void BuildButtons();
    ButtonAnimation& AddAction(std::string text, std::function<void()> action);
    void ShowControlMode();

    Handle<SceneObject> Popup, TestGroup, FpsView;
    Handle<::InputField> InputField;
    Handle<ButtonAnimation> toggle, TxtControlMode, CurrentTypePlay;
    /// Only the code, typed in this battle, sets it.
    bool _isDebug = false;
};
