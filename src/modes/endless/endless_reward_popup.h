// The endless page's popup, over the page: the settling of what the last run left behind, and the rewards of a rise
// of rank, which are paid, and the rank kept, only at its claim.
#pragma once

#include "modes/endless/endless_rank_reward.h"
#include "modes/endless/endless_result_panel.h"

#include <map>

class EndlessPage;

class EndlessRewardPopup : public Widget {
public:
    void Build(EndlessPage& owner);

    // The leftover run
    void ShowBackupReward();
    void OnBackupClaimClick();

    // The rank-up
    void ShowUpRank(int rankBeforeUp, int newRank);
    void SetReward(int rankBeforeUp, int newRank);
    void OnUpRankClaimClick();
    int TryGetValue(EndlessRewardType type) const;
    /// Where the flying insignia lands.
    Vec2 RankPos() const;
    SceneObject& UpRankPanel() const { return *_upRank; }
    bool ShowsBackup() const { return backup.panel->ActiveSelf() && Object().ActiveSelf(); }

    void Close() const;

private:
    void SetBox(const SpriteRef& icon, int number, EndlessRewardType rewardType, int treasureType);
    void SetCurrency(Label& txtCurrency, EndlessRewardType type, int number);
    EndlessRankReward* FindEarnedBox(int type) const;

    Handle<EndlessPage> page;
    EndlessResultPanel backup;
    Handle<SceneObject> _upRank;
    Handle<ButtonAnimation> _btnClaimUpRank;
    Handle<Label> _txtGem, _txtCoinUpRank, _txtNewRank;
    Handle<Image> _rewardIcon;
    Handle<SceneObject> _rankIcon;
    RewardIconRow _lsBox;
    std::map<EndlessRewardType, int> _dicReward;
    /// The rank that the claim keeps.
    int claimedRank = 0;
};
