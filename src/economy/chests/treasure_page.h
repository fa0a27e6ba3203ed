// The chests: how many of each kind the player holds, more for gems, a plain one back for free some hours after one was
// opened, and three plain ones a day for videos. An opening draws five rewards at once: cards go straight into the
// inventory, while coins, gems and fuel are put aside and paid at the claim, once the five have been turned over.
#pragma once

#include "data/economy/chests/treasure_data.h"
#include "ui/pages/page_base.h"

#include <span>

class EarnedCard;
class LocalCountDown;
class ParticleSystem;
class ShowTreasureReward;
class Skeleton;
class TreasurePage;

class TreasureCell : public Component {
public:
    TreasureCell(TreasurePage& page, TreasureType id, ButtonAnimation& button, Label& txtTime, Label& txtNumber,
                 Image& icon);

    void Selected();
    /// The plain chest's cell follows the free chest's timer.
    void CheckFreeBox();
    void ShowNumber(int num);
    /// Shows the free chest's time left.
    void FollowFreeTimer();

    TreasureType Id() const { return _id; }
    Label& TxtTime() const { return *txtTime; }
    Label& TxtNumber() const { return *txtNumber; }
    SceneObject& Button() const { return button->Object(); }

private:
    void Wake() override;
    void OnEnable() override;

    void OnFreeTick();
    void OnFreeComplete();

    Handle<TreasurePage> page;
    TreasureType _id;
    Handle<ButtonAnimation> button;
    Handle<Label> txtTime, txtNumber;
    Handle<Image> icon;
};

/// Starts the reveal at the opening animation's event, once for each opening however often it is heard.
class OpenTreasureEvent : public Component {
public:
    OpenTreasureEvent(TreasurePage& page, Skeleton& animation, std::string eventOpen);

    void HandleEvent(const std::string& name);
    void AnimationState_Complete(const std::string& name, int track);
    /// A new opening may raise the event again.
    void Arm() { armed = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Attach();

    Handle<TreasurePage> page;
    Handle<Skeleton> animation;
    std::string _eventOpen;
    bool armed = false;
};

class TreasurePage : public PageBase {
public:
    static constexpr int TreasureCount = TreasureTypeCount, RewardCount = 5, FreeVideoChests = 3;
    /// The animations of the chest's skeleton, and the event at which its lid bursts.
    static constexpr const char* IdleAnim = "Idle";
    static constexpr const char* OpenAnim = "Open";
    static constexpr const char* OpenedAnim = "Opened";
    static constexpr const char* EventOpen = "Open";

    TreasureType selectedType = TreasureType::Bad;
    /// 0 while the free plain chest is ready, 1 while its timer runs.
    int IsOpenedFree = 0;

    /// The home page's chest badge.
    void CheckShowNotifi() const;
    void CheckNotice() override { CheckShowNotifi(); }
    void AddBox(TreasureType type, int num);
    void GetFreeBox(Label& txtTime);
    void SaveOpenedFree() const;
    void CheckOpen(TreasureType type);
    void GetPrice(TreasureType type);
    void ChangeBoxName();
    void ChangeIcon(int skinId);
    void SetSelectedFrame(SceneObject& parent);
    void BuyMore();
    void OnWatchClicked();

    void Open();
    void Claim();
    /// Fills the five slots of an opening, and stages its currencies.
    void GetReward(int selected, std::span<const float> normalRate, std::span<const float> earnedTargetRate);
    /// The index in whose share a draw of 0 to 98 falls, or the count of weights when it falls past them all.
    static int GetItemIndex(std::span<const float> rate);
    /// The same with a draw of 0 to 99.
    static int GetItemIndex(std::span<const int> rate);
    void GetCard(int rewardIndex, int index);
    void ShowItem(int index, TreasureReward kind, int number, SpriteRef icon);
    void ShowCardInfor(int index, const std::string& name, const std::string& effect, SpriteRef icon, SpriteRef frame);
    void PlayAniShowCard();

    /// The opening animation has burst the lid.
    void OnChestOpened();
    /// The opening animation has ended: clicks count again.
    void OnOpenAnimEnded();

    /// Refused between an opening and its claim.
    void HideToBackToPrePage() override;
    void ShowPage() override;
    void FinishAnim() override;

    TreasureCell& Cell(TreasureType type) const { return *arrCell.at(std::size_t(type)); }
    EarnedCard& Slot(int index) const { return *arrEarnedCard.at(std::size_t(index)); }
    ButtonAnimation& BtnClaim() const { return *btnClaim; }
    bool IsOpening() const { return openedPanel->ActiveSelf(); }
    int CountCard() const { return countCard; }

private:
    void Build() override;
    void Wake() override;
    void OnEnable() override;

    void BuildChest(SceneObject& page);
    void BuildCells(SceneObject& page);
    void BuildButtons(SceneObject& page);
    void BuildOpenedPanel();

    void StartFreeTimer();
    void OnBadCellTick();
    void OnWatchTick();
    void OnWatchTimerDone();
    void OnVideoWatched();
    void OnCardTurned();

    std::array<Handle<TreasureCell>, TreasureCount> arrCell;
    std::array<Handle<EarnedCard>, RewardCount> arrEarnedCard;
    Handle<LocalCountDown> CountDownBox, CountDownFreeTreasureBad;
    Handle<ButtonAnimation> btnOpen, btnBuy, btnWatch, btnClaim;
    Handle<Label> txtPrice, txtName, watchHint, flipHint;
    Handle<SceneObject> selectedFrame, openedPanel, openingEffect, openedEffect, cardSet;
    Handle<Skeleton> iconAnim, openAnim;
    Handle<OpenTreasureEvent> openEvent;
    Handle<ShowTreasureReward> rewards;
    Handle<ParticleSystem> burst;
    SpriteRef coinEarn, gemEarn, fuelEarn;
    int countCard = 0;
    bool _isGetTarget = false;
};
