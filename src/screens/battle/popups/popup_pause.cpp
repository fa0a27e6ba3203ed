/*
 * Lays out the pause dialog with the setting controls and the buttons for the map, replay and
 * continue, and passes their clicks to delegates that the host fills in. ChangePopup fits the
 * title, the buttons and the skin to the current mode. Closing the popup in an endless run also
 * tells the backup that play goes on.
 */
#include "screens/battle/popups/popup_pause.h"

#include "battle/flow/endless_mode_controler.h"
#include "battle/flow/game_controller.h"
#include "battle/flow/halloween_mode_controller.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/core/format.h"
#include "engine/runtime.h"
#include "screens/settings/controls.h"

namespace {

std::string TitleOf(ModePlay mode) {
    switch (mode) {
    case ModePlay::Normal:
        return Format("关卡 {0}", LevelManager::GetLevel());
    case ModePlay::Endless:
        // The endless count starts from 0, so 0 shows as round 1; the Halloween count below is
        // shown as it is.
        return Format("回合: {0}", EndlessModeControler::Instance()->CurrentEndless() + 1);
    case ModePlay::Halloween:
        return Format("回合: {0}", HalloweenModeController::Instance()->waves);
    default:
        return "BOSS";
    }
}

} // namespace

void PopupPause::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddDialog(Object(), "", {920, 1140});
    SceneObject& panel = dialog.panel;
    _txtTitle = dialog.title;
    _imgPopup = panel.Get<Image>();
    AddSettingControls(panel);

    _btnMap = AddButton(panel, "Map", Place::At(Anchor::Bottom, {370, 116}, {-200, 230}), "地图", "button_blue",
                        Theme::Icon("map"));
    _btnReplay = AddButton(panel, "Replay", Place::At(Anchor::Bottom, {370, 116}, {200, 230}), "重来", "button_blue",
                           Theme::Icon("replay"));
    _btnPlay = AddButton(panel, "Continue", Place::At(Anchor::Bottom, {770, 130}, {0, 70}), "继续", "button_gold",
                         Theme::Icon("play"));
    // The host assigns these delegates only after Add has returned, so the lambdas read them at
    // the moment of the click instead of copying them here.
    _btnPlay->OnClick.Add(this, [this] { OnPlayClick(); });
    // Not a win, and from a popup inside the battle.
    _btnMap->OnClick.Add(this, [this] { OnMapClick(false, true); });
    _btnReplay->OnClick.Add(this, [this] { OnReplayClick(false); });
    // It opens in the middle of a battle (its host warms the rest), with a title that names the level or the round.
    TextLayout::Prewarm("关卡回合: 0123456789BOSS", _txtTitle->Style);
}

void PopupPause::ChangePopup() {
    const GamePlayState& state = GamePlayState::Instance();
    const bool halloween = state.ModePlay == ModePlay::Halloween;
    // A try-out keeps only the continue button and has no title. Halloween has no way to the map
    // but can be ended through replay.
    _btnReplay->Object().SetActive(!state.IsTry);
    _btnMap->Object().SetActive(!state.IsTry && !halloween);
    _txtTitle->SetText(state.IsTry ? "" : TitleOf(state.ModePlay));
    ChangeSkin(Theme::Skin(halloween ? "button_green" : "button_blue"), Theme::Skin("button_gold"),
               Theme::Skin(halloween ? "card_3" : "panel"));
}

void PopupPause::ChangeSkin(SpriteRef btnBlue, SpriteRef btnYellow, SpriteRef popup) {
    // The map button needs no new skin: green is used only in Halloween, where that button is
    // hidden.
    _btnReplay->BtnSkin()->Sprite = std::move(btnBlue);
    _btnPlay->BtnSkin()->Sprite = std::move(btnYellow);
    _imgPopup->Sprite = std::move(popup);
}

// Closing the game disables the popup too, and that run must stay marked as abandoned.
void PopupPause::OnDisable() {
    // Runtime::Paused() tells the cases apart: if the application itself is paused, the report of
    // true from GamePage::OnApplicationPause stands. Otherwise the player has closed the popup,
    // and the mark is cleared.
    if (GamePlayState::Instance().ModePlay == ModePlay::Endless && !Runtime::Paused())
        GameData::Instance().BackupData.OnEndlessPause(false);
}
