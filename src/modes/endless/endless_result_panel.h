// The result of a run, as the end popup and the endless page's leftover panel both show it.
#pragma once

#include "modes/endless/endless_rank_reward.h"
#include "modes/endless/endless_rules.h"

struct EndlessResultPanel {
    Handle<SceneObject> panel;
    Handle<Label> _txtScore, _txtScoreSub, _txtRound, _txtBestRound, _txtCoin, _txtNone;
    RewardIconRow rewards;
    Handle<ButtonAnimation> _btnClaim;

    /// Into `parent`, as a dialog of its own.
    static EndlessResultPanel Build(SceneObject& parent, std::string name, std::string title);

    /// The run's rewards but its coins, which have their own line, and its rich chests, which are paid unlisted.
    void ShowReward(const std::vector<int>& endlessReward);
    void ShowScore(const EndlessResult& result) const;
};
