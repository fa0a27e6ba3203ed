/*
 * Builds the setting controls and ties each to the value it changes. A click or a drag writes to
 * the sound service or to GameConfig, and the buttons then redraw from what is stored there. No
 * widget keeps a copy of its setting, so each one reads it again in OnEnable, after the other
 * dialog may have changed it. The two steering buttons learn of each other's clicks through
 * GameEvent::OnMoveModeChanged.
 */
#include "screens/settings/controls.h"

#include "battle/game_config.h"
#include "engine/widgets/slider.h"
#include "framework/events/game_event.h"
#include "platform/sound/sound_controller.h"
#include "player/aircraft/player_controller.h"
#include "player/aircraft/player_movement.h"
#include "ui/parts.h"

namespace {

/// Flips one of the sound service's two switches.
class SoundSwitch : public Component {
public:
    // The pointer to member picks which of the service's bools this switch flips. The signal is
    // held by reference and has to outlive the component.
    SoundSwitch(bool SoundController::*isOn, Signal<>& changed) : isOn(isOn), changed(changed) {}

private:
    void OnAttach() override {
        // The button needs its "Icon" child before this component is added, because the result of
        // the search is dereferenced at once. The slash lies on that icon.
        slash = AddPicture(*Object().FindChild("Icon"), "Off", {}, Theme::Icon("off"));
        Object().Get<ButtonAnimation>().OnClick.Add(this, &SoundSwitch::Flip);
    }
    void OnEnable() override { UpdateState(); }

    bool& On() const { return (*SoundController::Instance).*isOn; }

    void Flip() {
        On() = !On();
        // Raised after the write, so that a listener which reads the service finds the new state.
        changed.Raise();
        UpdateState();
    }

    void UpdateState() {
        const DataConfig& theme = DataConfig::Instance();
        Object().Get<Image>().Sprite = On() ? theme.BtnActiveBlue : theme.BtnDeactiveDark;
        slash->Object().SetActive(!On());
    }

    bool SoundController::*isOn;
    Signal<>& changed;
    Handle<Image> slash;
};

class ButtonMusic : public SoundSwitch {
public:
    ButtonMusic() : SoundSwitch(&SoundController::OnMusic, GameEvent::OnMusicStateChanged) {}
};

class ButtonSound : public SoundSwitch {
public:
    ButtonSound() : SoundSwitch(&SoundController::OnSound, GameEvent::OnSoundStateChanged) {}
};

// GameConfig::MoveMode holds these as numbers, Center as 0 and Offset as 1. A new order here would
// change what a stored number means.
enum class ButtonMoveModeType { Center, Offset };

class ButtonMoveMode : public Component {
public:
    explicit ButtonMoveMode(ButtonMoveModeType type) : _buttonType(type) {}

private:
    void OnAttach() override {
        mark = AddPicture(Object(), "Chosen", Place::At(Anchor::TopRight, {68, 68}, {12, 12}), Theme::Icon("check"));
        Object().Get<ButtonAnimation>().OnClick.Add(this, [this] {
            GameConfig::MoveMode = int(_buttonType);
            // The clicked button is not redrawn here: like its neighbour, it hears the event and
            // compares the new mode with its own type.
            GameEvent::OnMoveModeChanged.Raise();
        });
        GameEvent::OnMoveModeChanged.Add(this, &ButtonMoveMode::UpdateState);
    }
    void OnEnable() override { UpdateState(); }

    void UpdateState() {
        const bool selected = GameConfig::MoveMode == int(_buttonType);
        mark->Object().SetActive(selected);
        FadeBtn(selected);
    }

    /// Its colour kept.
    void FadeBtn(bool isActive) { Object().Get<Image>().Tint.a = isActive ? 1 : 0.3f; }

    ButtonMoveModeType _buttonType;
    Handle<Image> mark;
};

// The range comes before the value, and the listener comes last, so that filling in the stored
// value in OnAttach does not write it back through Apply.
class SensitiveScript : public Slider {
    void OnAttach() override {
        Slider::OnAttach();
        Image& fill = AddGauge(Object(), "Track", Place::Fill({0, 34, 0, 34}), Theme::Ice);
        SetParts(&fill.RectTrans(),
                 &AddPicture(Object(), "Knob", Place::Centered({72, 72}), Theme::Skin("knob")).RectTrans());
        SetRange(1, 2);
        SetValue(GameConfig::Sensitive());
        OnValueChanged.Add(this, Apply);
    }
    void OnEnable() override { SetValue(GameConfig::Sensitive()); }

    static void Apply(float value) {
        GameConfig::SetSensitive(value);
        // A battle paused over its settings feels the change at once. Where there is no player
        // craft, the setting is just stored.
        if (PlayerController::Instance)
            PlayerController::Instance->Object().Get<PlayerMovement>().MaxMoveSpeed = value;
    }
};

// `side` is -1 for the left column and 1 for the right. The centres lie 200 from the middle and a
// column is 370 wide, which leaves a gap of 30. `top` counts downwards, hence the minus.
Place InColumn(float side, float top, float height) {
    return Place::At(Anchor::Top, {370, height}, {200 * side, -top});
}

void AddCaption(SceneObject& panel, float top, std::string text) {
    AddText(panel, "Caption", Place::AlongTop(56, top, 80), std::move(text),
            Theme::Plain(38, Theme::Mist, TextAlign::Left));
}

void AddMoveMode(SceneObject& panel, float side, ButtonMoveModeType type, const char* icon, const char* text) {
    SceneObject& button = AddTapArea(panel, std::string(EnumName(type)), InColumn(side, 356, 200)).Object();
    button.Add<Image>(Theme::Skin("button_blue"));
    AddPicture(button, "Icon", Place::At(Anchor::Top, {112, 112}, {0, -14}), Theme::Icon(icon));
    AddText(button, "Text", Place::AlongBottom(56, 20), text, Theme::Headline(42));
    // Added after the Image, whose alpha it changes whenever it updates.
    button.Add<ButtonMoveMode>(type);
}

} // namespace

// The rows are placed by hand from the panel's top: buttons from 140 to 256, steering from 356 to
// 556, the slider from 636 to 736. A taller row has to push down those below it, and the dialogs
// leave 740 units in all.
void AddSettingControls(SceneObject& panel) {
    AddButton(panel, "Music", InColumn(-1, 140, 116), "音乐", "button_blue", Theme::Icon("music"))
        .Object()
        .Add<ButtonMusic>();
    AddButton(panel, "Sound", InColumn(1, 140, 116), "音效", "button_blue", Theme::Icon("sound"))
        .Object()
        .Add<ButtonSound>();

    AddCaption(panel, 288, "操作方式");
    AddMoveMode(panel, -1, ButtonMoveModeType::Offset, "steer_relative", "滑动操控");
    AddMoveMode(panel, 1, ButtonMoveModeType::Center, "steer_absolute", "跟随手指");

    AddCaption(panel, 586, "灵敏度");
    AddWidget<SensitiveScript>(panel, "Sensitivity", Place::AlongTop(100, 636, 110));
}
