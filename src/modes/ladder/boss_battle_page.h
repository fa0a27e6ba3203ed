// The boss ladder's page: the three ladders side by side, each a column of boss cards, with the difficulty's
// completion gift and the way to the start page. Each showing starts every ladder's run anew and offers a completion
// gift that waits.
#pragma once

#include "data/modes/ladder/boss_battle_data.h"
#include "ui/pages/page_base.h"
#include "ui/pages/roles.h"

class BossBattleDataViewLoader;
class SlideBossBattleController;
class GetRewardBossBattlePopUp;
struct BossBattleEditData;
struct GiftWonModeInfo;

class BossBattlePage : public PageBase, public BossBattleChoice {
public:
    std::shared_ptr<const ::BossBattleData> BossBattleData = ::BossBattleData::Instance();
    std::shared_ptr<const BossBattleEditData> BossBattleEditBbData;

    /// Run by the start page as the run begins.
    Signal<> PlayGameActionEvent;
    void PlayGameAction() override { PlayGameActionEvent.Raise(); }

    void ShowPage() override;
    void ShowPageWhenOpenUIScene() override { ShowPage(); }
    void Init();
    void LoadObjectFromData(const ::BossBattleData& data);
    void ShowStartGamePage();
    void PlayGame();

    // What a test reads.
    BossBattleDataViewLoader& Ladder(BossBattleMode mode) const;
    SlideBossBattleController& Slider() const { return *slider; }
    ButtonAnimation& PlayButton() const { return *_playGameButton; }
    GetRewardBossBattlePopUp& ClaimPopup() const { return *claim; }

private:
    void Build() override;
    void BuildDifficultyRow();
    void BuildLadders();
    void BuildFooter();

    std::array<Handle<BossBattleDataViewLoader>, 3> loaders;
    Handle<SlideBossBattleController> slider;
    Handle<ButtonAnimation> _playGameButton;
    Handle<GetRewardBossBattlePopUp> claim;
    bool bound = false;
};

/// In the message popup: the completion gift of a ladder, claimed once.
class GetRewardBossBattlePopUp : public Widget {
public:
    void ShowBossBattleAnnounce(const GiftWonModeInfo& info, const Delegate<>& showPopupResult);
    void ShowRewardBossBattlePopup(const GiftWonModeInfo& info, const Delegate<>& showPopupResult);
    static void RecievedGift(const GiftWonModeInfo& info);

    ButtonAnimation& ClaimButton() const { return *_btnClaim; }
    Label& Count() const { return *_txtGitCount; }

private:
    void OnAttach() override;
    /// Closing the popup another way leaves the gift for the next showing.
    void OnDisable() override { Object().SetActive(false); }

    Handle<Image> _imgGift;
    Handle<Label> _txtGitCount;
    Handle<ButtonAnimation> _btnClaim;
};
