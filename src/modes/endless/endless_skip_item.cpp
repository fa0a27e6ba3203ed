/*
 * Builds the tiles that let the player choose one skip item for the next endless run. The choice
 * is a single id in GamePlayState, shared by the tiles, where a negative value means none. A tile
 * refreshes its count and mark each time it is enabled, changes the choice on a tap, and asks its
 * host to draw the mark and the bubble.
 */
#include "modes/endless/endless_skip_item.h"

#include "battle/flow/game_controller.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/tables/endless_data.h"
#include "engine/core/format.h"
#include "engine/widgets/layout.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

namespace {

constexpr Vec2 TileSize{190, 200};

} // namespace

void EndlessSkipItemUI::OnAttach() {
    Widget::OnAttach();
    Object().Add<Image>(Theme::Skin("plate"));
    _btnSelect = Object().Add<ButtonAnimation>();
    SceneObject& icon =
        AddPicture(Object(), "Icon", Place::At(Anchor::Top, {84, 84}, {0, -4}), Theme::Icon("endless")).Object();
    _txtWave = AddText(icon, "txtWave", Place::At(Anchor::Bottom, {170, 48}, {0, -44}), "", Theme::Headline(40));
    _txtNumber = AddText(Object(), "txtNumber", Place::AlongBottom(46, 2), "", Theme::Headline(38, Theme::Gold));
}

void EndlessSkipItemUI::Wake() {
    Widget::Wake();
    _btnSelect->OnClick.Add(this, &EndlessSkipItemUI::OnBtnSelectClick);
}

void EndlessSkipItemUI::SetItem() {
    const int owned = GameData::Instance().PlayerInfo.PLayerEndlessInfor().SkipItemNumber.at(std::size_t(_id));
    _txtNumber->SetText(Format("x{0}", owned));
    _txtWave->SetText(std::to_string(EndlessData::Instance()->SkipItems.at(std::size_t(_id)).Wave));
    _btnSelect->SetGrey(owned <= 0);
    int& selected = GamePlayState::Instance().EndlessSkipItemId;
    // A choice whose stock has run out is dropped first, so that the test below then takes the
    // mark away.
    if (selected == _id && owned <= 0)
        selected = -1;
    // The mark is one for all the tiles: only the chosen one places it, and with none chosen each hides it.
    if (selected == _id || selected < 0)
        host->SetEndlessItemSelect(selected == _id, Object());
}

void EndlessSkipItemUI::OnBtnSelectClick() {
    int& selected = GamePlayState::Instance().EndlessSkipItemId;
    if (GameData::Instance().PlayerInfo.PLayerEndlessInfor().SkipItemNumber.at(std::size_t(_id)) > 0) {
        ClickSound();
        // A tap on the chosen tile undoes the choice. With 2 selected, tapping tile 2 leaves -1,
        // while tapping tile 1 leaves 1 and hands the mark to tile 1. A tile with no stock changes
        // nothing.
        const bool choose = selected != _id;
        host->SetEndlessItemSelect(choose, Object());
        selected = choose ? _id : -1;
    }
    Log::Info("Endless skip item: {}", selected);
}

// The bubble lasts as long as the press: it opens here and OnPointerUp closes it.
void EndlessSkipItemUI::OnPointerDown(const PointerEvent& /*event*/) {
    const EndlessSkipItem& item = EndlessData::Instance()->SkipItems.at(std::size_t(_id));
    host->SetItemInfor(Object(), true, Format("+ {0} 回合\n+{1} 分", item.Wave, item.Score));
}

void EndlessSkipItemUI::OnPointerUp(const PointerEvent& /*event*/) {
    host->SetItemInfor(Object(), false, {});
}

void AddEndlessSkipItems(SceneObject& group, EndlessSkipHost& host) {
    group.Add<HorizontalLayout>(LineOptions{.spacing = 20});
    const int count = int(EndlessData::Instance()->SkipItems.size());
    // The id is the index into SkipItems and also into the player's SkipItemNumber, so the two
    // must keep the same order and length.
    for (int id = 0; id < count; ++id)
        AddWidget<EndlessSkipItemUI>(group, Format("SkipItem{0}", id), Place::Centered(TileSize), host, id);
}

void EndlessStartGameUI::ButtonRunEndless() const {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    const UIManager& ui = *UIManager::Instance;
    // UseFuel both tests and pays. When it refuses, the announcement is shown and nothing below
    // runs, so the page stays as it was.
    if (!GameData::Instance().PlayerInfo.UseFuel(_fuelCost)) {
        ui.Announce->StartAnnounce("燃料不足", TypeReward::Fuel, true);
        return;
    }
    if (GameController::Instance)
        GameController::Instance->StartGame(-2, -2, -2);
    if (ui.TopBarController)
        ui.TopBarController->Object().SetActive(false);
    if (ui.StartPage)
        ui.StartPage->HideToNextToNewPage();
}
