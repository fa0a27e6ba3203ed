/*
 * Builds the dialog that shows a run's result and fills it with the figures. Build lays out the
 * figure lines, the reward well and the claim button, and returns the handles with the value
 * labels still empty. ShowReward and ShowScore fill part of them, while the two round labels and
 * the claim click are left to the owner.
 */
#include "modes/endless/endless_result_panel.h"

namespace {

/// An icon, a caption and, returned, a value.
Label& AddFigure(SceneObject& panel, std::string name, float top, const char* icon, const char* caption, Color color) {
    SceneObject& row = AddSkin(panel, std::move(name), Place::AlongTop(96, top, 70), "well").Object();
    AddPicture(row, "Icon", Place::At(Anchor::Left, {68, 68}, {24, 0}), Theme::Icon(icon));
    AddText(row, "Caption", Place::Fill({110, 0, 0, 0}), caption, Theme::Plain(42, Theme::Mist, TextAlign::Left));
    return AddText(row, "Value", Place::Fill({0, 0, 36, 0}), "", Theme::Headline(56, color, TextAlign::Right));
}

} // namespace

EndlessResultPanel EndlessResultPanel::Build(SceneObject& parent, std::string name, std::string title) {
    SceneObject& root = parent.AddChild(std::move(name));
    root.Add<RectTransform>(Place::Fill());
    const Dialog dialog = AddDialog(root, std::move(title), {920, 1240});
    SceneObject& panel = dialog.panel;
    EndlessResultPanel result;
    result.panel = root;
    result._txtScore = AddFigure(panel, "Score", 200, "score", "得分", White);
    // Shares the score's row, reached through the value label's parent. It ends 290 from the right
    // edge and the score ends 36 from it, so the score has 254 units before the two meet.
    result._txtScoreSub = AddText(*result._txtScore->Object().Parent(), "txtSub", Place::Fill({0, 0, 290, 0}), "",
                                  Theme::Headline(40, Theme::Red, TextAlign::Right));
    result._txtRound = AddFigure(panel, "Round", 310, "endless", "回合", White);
    result._txtBestRound = AddFigure(panel, "BestRound", 420, "trophy", "最佳回合", Theme::Ice);
    result._txtCoin = AddFigure(panel, "Coin", 530, "coin", "金币", Theme::Gold);

    AddText(panel, "RewardCaption", Place::AlongTop(56, 660, 70), "回合奖励", Theme::Plain(40, Theme::Mist));
    SceneObject& well = AddSkin(panel, "Rewards", Place::AlongTop(240, 726, 70), "well").Object();
    // The row and the empty notice fill the same well; ShowReward shows the notice only when the
    // row has no icon.
    result.rewards = RewardIconRow(AddRewardRow(well, "RewardList", Place::Fill(), 20));
    result._txtNone = AddText(well, "None", Place::Fill(), "没有回合奖励", Theme::Hint);
    result._btnClaim =
        AddButton(panel, "btnClaim", Place::At(Anchor::Bottom, {520, 140}, {0, 70}), "领取", "button_gold");
    return result;
}

// The list is indexed by reward type and must reach NormalBox, since at() throws on a shorter one.
// Kinds with a count of 0 get no icon: 2 normal chests and nothing else give a single icon reading
// 2.
void EndlessResultPanel::ShowReward(const std::vector<int>& endlessReward) {
    rewards.HideAll();
    for (int type = int(EndlessRewardType::Gem); type <= int(EndlessRewardType::NormalBox); ++type)
        if (const int number = endlessReward.at(std::size_t(type)); number > 0)
            rewards.Take().GetGameOverReward(type, number);
    _txtNone->Object().SetActive(rewards.Shown().empty());
    _txtCoin->SetText(std::to_string(endlessReward.at(0)));
}

void EndlessResultPanel::ShowScore(const EndlessResult& result) const {
    _txtScore->SetText(ScoreText(result.score));
    _txtScoreSub->SetText(result.CutText());
    _txtScoreSub->Object().SetActive(result.cut != EndlessResult::Cut::None);
}
