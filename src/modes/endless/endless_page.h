// The endless mode's page: the player's rank with the total of all runs' scores and the best wave, the rank to come,
// the run button, the list of what ranks and rounds pay, and the settling of what a run left behind. A rank that the
// total reaches rises with an animation, and is kept only once its rewards are claimed.
#pragma once

#include "data/player/player_records.h"
#include "modes/endless/endless_rank_reward.h"
#include "modes/endless/endless_result_panel.h"
#include "modes/endless/endless_reward_popup.h"
#include "ui/pages/page_base.h"

#include <map>
#include <memory>

class EndlessPage;
class EndlessShowRewardInfor;
class EndlessStartGameUI;

class EndlessTopPanel : public Widget {
public:
    SpriteRef _wingEffect = Theme::Picture("interface/profile/rank_wings");
    SpriteRef _goldWingEffect = Theme::Picture("interface/profile/rank_wings_gold");

    void Build(EndlessPage& owner);
    void GetAllInfor();
    void SetInforInBackup();
    Routine DoUpRank(int rankBeforeUp, int tempCurRank);
    void ChangeUpRankEffect();
    void MoveRankIconToStartPos();
    /// Ends the animation where it stands.
    void StopUpRank();

    SceneObject& RankButton() const { return *rankButton; }

private:
    Handle<EndlessPage> page;
    /// What flies: the insignia, with the light behind it.
    Handle<SceneObject> rankButton;
    Place rankPlace;
    Handle<Image> _rankIcon, _upRankIcon;
    Handle<SceneObject> _inforIcon;
    Handle<Label> _txtRankName, _txtScore, _txtWave;
};

class EndlessBotPanel : public Widget {
public:
    void Build();
    void SetNextRankRewardInfor();

private:
    /// Keeps the endless record and the rank rows.
    void CacheData();
    void GetNextRankInfor();
    void SetNextRankReward();

    const EndlessInfor* _playerEInfor = nullptr;
    std::shared_ptr<const EndlessData> _rankInfor;
    Handle<Image> _nextRankIcon;
    Handle<Label> _txtNextRankScore;
    RewardIconRow _lsReward;
    Handle<SceneObject> _rightPanel, _leftPanel, _maxRank;
};

class EndlessPage : public PageBase {
public:
    EndlessTopPanel& Top() const { return *_top; }
    EndlessRewardPopup& RewardPopup() const { return *_rewardPopup; }
    EndlessBotPanel& Bot() const { return *_bot; }
    SceneObject& UpRankEffect() const { return *_upRankEffect; }
    EndlessShowRewardInfor& RewardList() const { return *_showReward; }
    EndlessStartGameUI& RunButton() const { return *_runEndless; }

    void ShowPage() override;
    void ShowPageWhenOpenUIScene() override;
    void HideToBackToPrePage() override;
    void FinishAnim() override;

    void CheckUpRank();
    void CheckBackUpReward() const;
    /// Raises the rank in hand by one and plays the rise again. Nothing calls it.
    void UpRank();
    /// A rise is playing or waits for its claim.
    bool RankingUp() const { return rankingUp; }
    /// The claim of a rise has paid it.
    void EndUpRank();

private:
    void Build() override;
    void OnDisable() override;
    void PLay();
    void ToRewardList();
    void Refresh();

    Handle<ButtonAnimation> _btnPlay, _btnToRewardList;
    Handle<EndlessShowRewardInfor> _showReward;
    Handle<EndlessTopPanel> _top;
    Handle<EndlessRewardPopup> _rewardPopup;
    Handle<EndlessBotPanel> _bot;
    Handle<SceneObject> _upRankEffect;
    Handle<EndlessStartGameUI> _runEndless;
    int _rankBeforeUp = 0, _tempCurRank = 0;
    bool rankingUp = false;
};
