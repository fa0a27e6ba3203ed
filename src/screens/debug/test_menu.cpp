/*
 * Builds the developers' menu and ties its buttons and keys to the player, the level and the
 * configuration. OnAttach builds everything and hides it; a long press on the top-left spot opens
 * the code field, and a matching code flips the stored debug flag. Two flags follow from it: the
 * player's DebugTest, read from storage in Start, lets the keys work, while _isDebug lets the
 * toggle button open the menu. So when a battle starts with the flag already stored, the keys work
 * at once but the toggle stays hidden.
 */
#include "screens/debug/test_menu.h"

#include "battle/flow/game_controller.h"
#include "battle/game_config.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/saved_record.h"
#include "engine/input/input.h"
#include "engine/widgets/layout.h"
#include "framework/config/settings.h"
#include "platform/switches/config_by_fire_base.h"
#include "player/aircraft/player_controller.h"
#include "screens/debug/probes.h"

namespace {

// The key under which the debug flag is saved, as 1 or 0.
constexpr const char* Mixcode = "quillbarrowmenstepdune";

PlayerInfo& Player() {
    return GameData::Instance().PlayerInfo;
}

std::string TypeName() {
    return std::string(EnumName(GamePlayState::Instance().TypeGame));
}

} // namespace

void TestMenu::OnAttach() {
    Widget::OnAttach();
    AddWidget<LongTouchShowTest>(Object(), "TestSpot", Place::At(Anchor::TopLeft, {200, 100}),
                                 Delegate<>(this, &TestMenu::OpenCode));
    toggle = AddIconButton(Object(), "Tests", Place::At(Anchor::TopRight, {104, 104}, {-150, -24}), "wrench");
    toggle->OnClick.Add(this, &TestMenu::ShowHideMenuTest);
    FpsView =
        AddWidget<FrameRateLabel>(Object(), "Fps", Place::At(Anchor::Top, {240, 60}, {0, -30}), "", Theme::Caption)
            .Object();
    BuildButtons();
    BuildCodePopup();
    // The test spot is left out of this list: it stays active as the way to the code field.
    for (SceneObject* hidden : {&toggle->Object(), FpsView.Get(), TestGroup.Get(), Popup.Get()})
        hidden->SetActive(false);
}

void TestMenu::BuildCodePopup() {
    Popup = AddRect(Object(), "CodePopup").Object();
    const Dialog dialog = AddDialog(*Popup, "测试口令", {860, 500});
    SceneObject& well = AddSkin(dialog.panel, "Well", Place::AlongTop(110, 150, 80), "well").Object();
    // The member InputField hides the type of the same name, hence the leading colons.
    InputField = AddWidget<::InputField>(well, "Code", Place::Fill({24, 0, 24, 0}),
                                         Theme::Plain(46, White, TextAlign::Left), "输入口令");
    AddButton(dialog.panel, "Check", Place::At(Anchor::Bottom, {360, 116}, {0, 70}), "确定", "button_gold")
        .OnClick.Add(this, &TestMenu::CheckCode);
    dialog.AddClose().OnClick.Add(this, [this] { Popup->SetActive(false); });
}

void TestMenu::BuildButtons() {
    TestGroup = AddSkin(Object(), "TestGroup", Place::At(Anchor::Top, {1020, 820}, {0, -220}), "plate").Object();
    TestGroup->Add<GridLayout>(GridOptions{.cellSize = {236, 96}, .spacing = {10, 14}, .padding = Padding::All(20)});
    AddAction("火力 +", ButtonBulletLevelUpClick);
    AddAction("火力 -", ButtonBulletLevelDown);
    AddAction("帧率", [this] { ButtonFpsClick(); });
    AddAction("重新启动", ButtonReloadSceneClick);
    AddAction("上一波", ButtonPreviousWaveClick);
    AddAction("重打本波", ButtonReplayCurrentWaveClick);
    AddAction("下一波", ButtonNextWaveClick);
    // The caption is empty until Start calls ShowControlMode.
    TxtControlMode = AddAction("", [this] { ButtonChangeModeClick(); });
    AddAction("解锁全部", ButtonUnlockAllMap);
    AddAction("回到开头", ButtonStartAt1);
    CurrentTypePlay = AddAction("", [this] { ChangeType(); });
    // The handler hands the button's own skin to Undead, so it can be added only once the button
    // exists; the empty action keeps AddAction from adding one.
    ButtonAnimation& undead = AddAction("无敌", {});
    undead.OnClick.Add(this, [&undead] { PlayerController::Instance->Undead(*undead.BtnSkin()); });

    const AircraftData& craft = GameData::Instance().CurrentAircraftData;
    // Captions count from one and the handlers from zero: the first button reads 1 and passes
    // index 0.
    for (int ship = 0; ship < std::ssize(craft.Ships); ++ship)
        AddAction(fmt::format("战机 {}", ship + 1), [ship] { ChangeShip(ship); });
    for (int drone = 0; drone < std::ssize(craft.Drones); ++drone)
        AddAction(fmt::format("僚机 {}", drone + 1), [drone] { GameEvent::ChangeDrone(drone); });
    AddText(*TestGroup, "Speed", {}, "", Theme::Caption).Object().Add<ViewPlayerSpeed>();
}

ButtonAnimation& TestMenu::AddAction(std::string text, std::function<void()> action) {
    ButtonAnimation& button = AddButton(*TestGroup, "Action", Place::Centered({236, 96}), std::move(text));
    if (action)
        button.OnClick.Add(this, std::move(action));
    return button;
}

void TestMenu::Start() {
    const std::string& remoteMode = ConfigByFireBase::Instance().SwitchMode();
    // A remote mode, where there is one, is shown in place of the current type until ChangeType
    // writes the type's name.
    CurrentTypePlay->SetText(remoteMode.empty() ? TypeName() : remoteMode);
    Player().DebugTest = IsDebug();
    ShowControlMode();
}

void TestMenu::Update() {
    if (!Player().DebugTest)
        return;
    // The chain lets at most one key act in a frame, the earlier test winning when two go down
    // together.
    if (Input::KeyDown("=") || Input::KeyDown("[+]"))
        IncreasePlayerBulletLevel();
    else if (Input::KeyDown("-") || Input::KeyDown("[-]"))
        DecreasePlayerBulletLevel();
    else if (Input::KeyDown("]"))
        ButtonNextWaveClick();
    else if (Input::KeyDown("["))
        ButtonPreviousWaveClick();
    else if (Input::KeyDown("\\"))
        ButtonReplayCurrentWaveClick();
}

bool TestMenu::IsDebug() {
    return Saved::ReadInt(Mixcode) == 1;
}

void TestMenu::CheckCode() {
    const std::string& code = Settings::Current().DebugCode;
    // The configured code must have the proper form before it is compared. On a mismatch nothing
    // changes, and the typed text stays for another try.
    if (!Settings::IsDebugCodeForm(code) || InputField->Text() != code)
        return;
    // It is the stored flag that flips, not the one in memory. With 1 stored, the code writes 0
    // and the toggle stays hidden; typed once more, it writes 1 and shows the toggle.
    Player().DebugTest = _isDebug = !IsDebug();
    Saved::WriteInt(Mixcode, _isDebug);
    InputField->SetText("");
    toggle->Object().SetActive(_isDebug);
    TestGroup->SetActive(false);
}

void TestMenu::ShowHideMenuTest() {
    if (_isDebug)
        TestGroup->SetActive(!TestGroup->ActiveSelf());
}

// The highest level reached here is 10: 9 passes the test and becomes 10, while 10 fails it.
void TestMenu::IncreasePlayerBulletLevel() {
    // At the top level the key does nothing, the HUD included.
    if (const int level = PlayerController::Instance->PlayerBulletLevel(); level <= 9)
        PlayerController::Instance->SetPlayerBulletLevel(level + 1);
}

void TestMenu::DecreasePlayerBulletLevel() {
    // The level tested is already the lowered one: from 2 it is 1 and is set, from 1 it is 0 and
    // nothing happens.
    if (const int level = PlayerController::Instance->PlayerBulletLevel() - 1; level >= 1) {
        PlayerController::Instance->SetPlayerBulletLevel(level);
        Log::Info("Bullet Level {}", level);
    }
}

void TestMenu::ButtonFpsClick() {
    FpsView->SetActive(!FpsView->ActiveSelf());
}

void TestMenu::ButtonReloadSceneClick() {
    Scene::LoadFirst();
}

void TestMenu::ButtonNextWaveClick() {
    LevelManager::Instance()->KillAllEnemies();
}

void TestMenu::ButtonPreviousWaveClick() {
    LevelManager::Instance()->PlayerPreviousWave();
}

void TestMenu::ButtonReplayCurrentWaveClick() {
    LevelManager::Instance()->ReplayCurentWave();
}

void TestMenu::ButtonUnlockAllMap() {
    Player().SetCurrentLevel(GameConfig::Instance().NumLevelOfGame);
}

void TestMenu::ButtonStartAt1() {
    Player().SetCurrentLevel(0);
}

void TestMenu::ButtonChangeModeClick() {
    // Subtracting from 1 swaps the two modes, 0 and 1.
    GameConfig::MoveMode = 1 - *GameConfig::MoveMode;
    ShowControlMode();
}

void TestMenu::ShowControlMode() {
    TxtControlMode->SetText(GameConfig::MoveMode == 1 ? "Offset" : "Center");
}

void TestMenu::ChangeShip(int index) {
    if (!GameData::Instance().CurrentAircraftData.IsShip(index))
        return;
    // The choice goes to the battle's state, to the aircraft in play and to the player's record,
    // which is then saved. The check above keeps a bad index out of all three.
    GamePlayState::Instance().CurPlayerIndex = index;
    PlayerController::Instance->ChangePlayer(index);
    Player().SetIndexShip(index);
    Player().SaveData();
}

void TestMenu::ChangeType() {
    GameController::ChangeTypeGame();
    CurrentTypePlay->SetText(TypeName());
}
