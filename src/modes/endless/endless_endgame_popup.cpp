#include "modes/endless/endless_endgame_popup.h"

#include "battle/flow/endless_mode_controler.h"
#include "data/game_data.h"
#include "engine/scene/scene.h"

namespace {

GameData& Data() {
    return GameData::Instance();
}

/// The round that the running wave counts as; past the battle, the last that was written down.
int RoundReached() {
    if (const auto* controller = Scene::Find<Brantle::EndlessModeControler>())
        return controller->CurrentEndless() + 1;
    return Data().BackupData.EndlessRound;
}

} // namespace

void EndlessEndgamePopup::OnAttach() {
    Widget::OnAttach();
    result = EndlessResultPanel::Build(Object(), "GameOverPopup", "战斗结束");
    _gameOverPopup = result.panel;
    result._btnClaim->OnClick.Add(this, [this] { OnClaimClick(); });

    SceneObject& ask = Object().AddInactiveChild("MakeSurePopup");
    ask.Add<RectTransform>(Place::Fill());
    const Dialog dialog = AddDialog(ask, "离开战斗", {900, 720});
    AddText(dialog.panel, "Question", Place::Fill({70, 190, 70, 260}),
            "现在离开，本局的分数将作废。\n已获得的回合奖励照常发放。", Theme::Plain(44));
    _btnNo = AddButton(dialog.panel, "btnNo", Place::At(Anchor::BottomLeft, {360, 140}, {70, 70}), "继续战斗",
                       "button_gold");
    _btnYes =
        AddButton(dialog.panel, "btnYes", Place::At(Anchor::BottomRight, {360, 140}, {-70, 70}), "离开", "button_red");
    _btnNo->OnClick.Add(this, &EndlessEndgamePopup::OnBtnNoClick);
    _btnYes->OnClick.Add(this, &EndlessEndgamePopup::OnBtnYesClick);
    _makeSurePopup = ask;
    // The question comes from the pause popup, with the run still under way.
    PrewarmLabels(ask);
    _gameOverPopup->SetActive(false);
}

void EndlessEndgamePopup::GameOver() {
    _makeSurePopup->SetActive(false);
    _gameOverPopup->SetActive(true);
    BackupData& run = Data().BackupData;
    if (std::exchange(settled, true)) {
        // The aircraft fell after the run was paid: what that wrote down belongs to no run.
        run.ClearEndless();
        return;
    }
    const int round = RoundReached();
    CalculateScore(round);
    result.ShowReward(run.EndlessReward);
    run.EndlessScore = kept.score;
    Data().PlayerInfo.FinishEndless();
    result._txtRound->SetText(std::to_string(round));
    result._txtBestRound->SetText(std::to_string(Data().PlayerInfo.PLayerEndlessInfor().BestWave));
    run.EarnEndlessReward();
}

void EndlessEndgamePopup::CalculateScore(int round) {
    const int best = Data().PlayerInfo.PLayerEndlessInfor().BestWave;
    kept = JudgeRun(forfeit ? 0 : Data().BackupData.EndlessScore, round, best, false);
    result.ShowScore(kept);
    // A forfeited score is no cut to point at.
    if (forfeit)
        result._txtScoreSub->Object().SetActive(false);
}

void EndlessEndgamePopup::MakeSure() {
    _gameOverPopup->SetActive(false);
    _makeSurePopup->SetActive(true);
}

void EndlessEndgamePopup::OnBtnYesClick() {
    forfeit = true;
    GameOver();
}

void EndlessEndgamePopup::OnBtnNoClick() {
    Object().SetActive(false);
    OnNoClick();
}
