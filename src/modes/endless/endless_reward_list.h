// What every rank pays, and what the rounds of a run pay, in two tabs of one list.
#pragma once

#include "modes/endless/endless_rank_reward.h"

class ScrollView;
class TabScript;

// One row of the list. It can show a rank or a round, and changes between them as the tabs reuse
// it.
class EndlessRewardCell : public Widget {
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

    void GetRankRewardInfor();
    void GetRoundRewardInfor();
    void GetReward(const std::vector<EndlessRewardInfor>& lsReward);

private:
    void OnAttach() override;

    // Index into RankInfor or RoundRewards, depending on which of the two filling methods is
    // called.
    int _id = 0;
    Handle<Image> _rankIcon;
    Handle<Label> _txtTitle;
    RewardIconRow _lsReward;
};

class EndlessShowRewardInfor : public Widget {
public:
    std::string _rankTitle = "累计总分达到要求即可晋升", _roundTitle = "一局之中到达回合即得奖励";
    SpriteRef _rankBG = Theme::Skin("card_4"), _roundBG = Theme::Skin("card_2");
    Color _rankColor = Theme::Gold, _roundColor = Theme::Ice;

    // `close` is copied into the click handlers of the shade and the close button, so what it
    // captures must outlive them.
    void Build(const std::function<void()>& close);

    void CreateRank();
    void CreateRound();
    void OnRankTabClick();
    void OnRoundTabClick();
    void TitleSetting(const std::string& title, const SpriteRef& titleBG, Color titleColor);
    /// The rows that show, in order.
    std::vector<EndlessRewardCell*> ShownCells() const;

private:
    void Wake() override;
    void DeactiveAllCell() const;
    EndlessRewardCell& Cell();

    Handle<SceneObject> _rewardList;
    Handle<TabScript> _roundTab, _rankTab;
    Handle<ButtonAnimation> _btnRound, _btnRank;
    Handle<ScrollView> _rewardPanel;
    Handle<Image> _titleBG;
    Handle<Label> _txtTitle;
    // Only grows: cells are hidden and taken again, not destroyed, so a hidden one still holds the
    // content of its last use.
    std::vector<Handle<EndlessRewardCell>> _lsRewardCell;
};
