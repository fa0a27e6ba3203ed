// The popups of a boss-ladder fight: its end, won or lost, with the row of the ladder's stages, and the offer to skip
// a boss that an earlier run got past.
#pragma once

#include "data/modes/ladder/boss_battle_records.h"
#include "screens/battle/popups/popup_page.h"

class BossBattlePopUpController : public Widget {
public:
    static constexpr const char* verticleKey = "IconVertical";
    static constexpr const char* IFocusKey = "IFocus";
    /// The most stages that a ladder has.
    static constexpr int MaxStages = 9;

    BossBattlePopUpController(PopupPage& host, bool isWin) : host(host), isWin(isWin) {}

    void ShowWinPopUp(BossBattleMode mode, const std::vector<int>& gifts, int gem, int coin, int totalStages,
                      int indexStagesClear);
    void ShowOverPopUp(BossBattleMode mode, int totalStages, int indexStagesClear);
    void SetIconLOD(int clearedStage, int totalStages, bool isWinABoss);
    void SpawnGiftByList(int code, int count);
    /// Slides the marker from one stage to another, fading out as it leaves and in as it arrives.
    void Slide(SceneObject* trans, SceneObject* currentTarget, SceneObject* nextTarget, float time);

    void OnFightNextBoss();
    void OnGoSelectBoss();

    // What a test reads.
    const std::vector<Handle<ButtonAnimation>>& StageButtons() const { return _bLevels; }
    SceneObject& Focus() const { return *_iFocusTrans; }
    static bool Passed(const ButtonAnimation& stage);
    Label& Title() const { return *_tBossBattleMode; }
    SceneObject& Gifts() const { return *_giftGroup; }
    ButtonAnimation* ContinueButton() const { return _bContinueFightBoss.Get(); }

private:
    void OnAttach() override;
    void Wake() override;
    Routine SlideFocus(Handle<SceneObject> trans, Handle<SceneObject> start, Handle<SceneObject> target, float time);

    Handle<PopupPage> host;
    const bool isWin;
    Handle<SceneObject> _left, _giftGroup;
    Handle<Label> _tBossBattleMode, _tCoin, _tGem;
    Handle<ButtonAnimation> _bGoSelectBoss, _bContinueFightBoss;
    Handle<SceneObject> _iFocusTrans;
    std::vector<Handle<ButtonAnimation>> _bLevels;
    SpriteRef _badGiftSprite, _normalGiftSprite, _goodGiftSprite;
};

class SkipBossBattlePopup : public Widget {
public:
    explicit SkipBossBattlePopup(PopupPage& host) : host(host) {}

    void SetActionSkipBossBattle(const Delegate<>& actionBossAttack, const Delegate<>& actionBossDie);
    void OnSkipBoss(int gemNeed, const Delegate<>& actionBossDie);
    void OnVideoSkipBoss(const Delegate<>& actionBossDie);
    void OnCancelSkipBoss(const Delegate<>& actionBossAttack);

    ButtonAnimation& GemButton() const { return *_btaSkipBoss; }
    ButtonAnimation& VideoButton() const { return *_videoSkipBoss; }
    ButtonAnimation& CancelButton() const { return *_btaCancelSkipBoss; }

private:
    void OnAttach() override;
    void Close();

    Handle<PopupPage> host;
    Handle<ButtonAnimation> _btaSkipBoss, _videoSkipBoss, _btaCancelSkipBoss;
    Handle<Label> _tGemNeed;
};
