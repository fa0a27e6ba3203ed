/*
 * Settles a finished Halloween run and shows its result. OnEnable first moves the run's pumpkins
 * and waves out of the mode controller into the saved data, keeping copies in caught and waves,
 * and then fills the labels from those copies. The copies matter because settling resets the
 * controller, so a later showing could no longer read the run from it.
 */
#include "screens/battle/endgame/halloween_endgame_popup.h"

#include "battle/flow/halloween_mode_controller.h"
#include "data/game_data.h"
#include "data/quests/quest_controller.h"
#include "engine/core/format.h"
#include "engine/widgets/widget_tweens.h"

void HalloweenEndgamePopup::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddDialog(Object(), "万圣夜结束", {920, 940});
    SceneObject& panel = dialog.panel;
    dialog.title.Tint = Color::Hex(0xffa23a);
    Image& glow = AddPicture(panel, "Glow", Place::At(Anchor::Top, {640, 260}, {0, -130}), Theme::Skin("glow"));
    glow.PreserveAspect = false;
    glow.Tint = Color::Hex(0xff8a2a, 0.55f);
    glow.Additive = true;
    // The first entry names std::tuple and the second takes its type from it, so both must hold
    // the same kinds of values.
    for (const auto& [name, at, flip] :
         {std::tuple{"BatLeft", Vec2{-330, -190}, false}, {"BatRight", Vec2{340, -260}, true}}) {
        SceneObject& bat =
            AddPicture(panel, name, Place::At(Anchor::Top, {150, 90}, at), Theme::Picture("interface/halloween/bat"))
                .Object();
        if (flip)
            bat.SetLocalScale({-1, 1});
        // Relative, because the bats hang at different heights: each moves 18 from its own place
        // and back.
        Tween::LocalMoveY(bat, 18, 1.4f).Relative().Ease(Ease::InOutSine).Loops(Forever, Loop::Yoyo).RealTime();
    }
    SceneObject& set = AddRect(panel, "TxtSet", Place::AlongTop(120, 170, 60)).Object();
    _txtWave = AddText(set, "txtWave", Place::Fill(), "", Theme::Headline(72, Theme::Gold));
    _txtBest = AddText(panel, "txtBest", Place::AlongTop(56, 290, 60), "", Theme::Plain(38, Theme::Mist));

    AddText(panel, "Caption", Place::AlongTop(50, 380, 60), "收集到的南瓜", Theme::Caption);
    SceneObject& well = AddSkin(panel, "BG", Place::AlongTop(230, 450, 50), "well").Object();
    SceneObject& list = AddRect(well, "PumpkinList", Place::Centered({800, 180})).Object();
    _lsPumpkin = AddPumpkinRow(list, 160, 110);

    _btnClaim = AddButton(panel, "btnClaim", Place::At(Anchor::Bottom, {440, 140}, {0, 60}), "领取", "button_gold");
    // By the time this can be tapped the pumpkins are already in the inventory, since OnEnable
    // settles the run.
    _btnClaim->OnClick.Add(host.Get(), &PopupPage::ButtonHalloweenClaim);
}

void HalloweenEndgamePopup::OnEnable() {
    Settle();
    ShowPumpkins(_lsPumpkin, caught);
    _txtWave->SetText(Format("回合: {0}", waves));
    _txtBest->SetText(Format("最高纪录 回合 {0}", GameData::Instance().PlayerInfo.halloweenBestWave()));
    for (const Pumpkin& pumpkin : _lsPumpkin) {
        SceneObject& icon = pumpkin.icon->Object();
        // A punch cut short by hiding the popup could leave an icon off its size, and the new one
        // would start from there.
        Tween::KillAll(icon);
        icon.SetLocalScale(1);
        Tween::Punch(icon, {0.2f, 0.2f}, 0.5f).RealTime();
    }
}

// The flag is set before the work, by the same exchange that tests it. SetPumpkin must come first,
// as SetTxtWave ends by resetting the mode.
void HalloweenEndgamePopup::Settle() {
    if (std::exchange(settled, true))
        return;
    SetPumpkin();
    SetTxtWave();
}

// With 3 of type 0 caught, caught[0] becomes 3, the inventory gains 3 and the mode's count drops
// to 0. The save follows once, after all types.
void HalloweenEndgamePopup::SetPumpkin() {
    Brantle::HalloweenModeController& mode = *Brantle::HalloweenModeController::Instance();
    Inventory& bag = GameData::Instance().Inventory;
    for (int i = 0; i < HalloweenItemTypeCount; ++i) {
        caught.at(std::size_t(i)) = mode.halloweenItems.at(std::size_t(i));
        bag.AddHalloweenItem(i, mode.halloweenItems.at(std::size_t(i)));
    }
    mode.halloweenItems.fill(0);
    bag.SaveData();
}

void HalloweenEndgamePopup::SetTxtWave() {
    Brantle::HalloweenModeController& mode = *Brantle::HalloweenModeController::Instance();
    waves = mode.waves;
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    // The run is recorded before the best wave is read, so a new best counts at once. A best of 6
    // is reported as 6, one of 14 as 9.
    player.FinishHalloween(waves);
    // Capped rather than skipped: a first run past the cap would otherwise never count, and its avatar stay locked.
    QuestController::Instance().AddAvatarProgress(AvatarMissionType::DefeatHalloweenBoss,
                                                  std::min(player.halloweenBestWave(), LastReportedWave), false);
    mode.ResetAll();
}
