// The give-away: a video for a reward drawn from ranges shown beforehand, revealed after a short spin of reward icons
// and paid when the player claims it. The same popup can hold the one-day gift card.
#pragma once

#include "ui/messages/get_reward_by_ads.h"
#include "ui/pages/page_base.h"
#include "ui/widgets/effect_controller.h"

/// A reward icon that cycles through its pictures while it plays.
class RandomRewardSprite : public Component {
public:
    RandomRewardSprite(Image& icon, std::vector<SpriteRef> icons, float frameTime, bool setSizeFollowWidth, int size);

    void Play() { _isChangingIcon = true; }
    void Stop() { _isChangingIcon = false; }
    void SetSprite(SpriteRef sprite);
    bool IsChangingIcon() const { return _isChangingIcon; }

private:
    void Update() override;

    Handle<Image> _icon;
    std::vector<SpriteRef> _icons;
    float _frameTime;
    bool _setSizeFollowWidth;
    int _size;
    bool _isChangingIcon = false;
    float _countFrame = 0;
    int _countChange = 0;
    std::function<void()> _setSize;
};

class EarnedCard;
class GiveAwayPopup;

/// The video, its spin and its claim, inside the popup.
class GiveAwayWatchAds : public Component {
public:
    static constexpr float SpinSeconds = 3, CountSeconds = 0.2f;

    struct Parts {
        GetRewardByAds& reward;
        SceneObject& rewardSet;
        Label &txtCoinNum, &txtGemNum, &txtFuelNum, &txtEarnedNum;
        RandomRewardSprite& rewardIcon;
        ButtonAnimation& btnClaim;
        Image& background;
    };
    GiveAwayWatchAds(GiveAwayPopup& popup, const Parts& parts);

    void SetTextReward();
    void ClaimSetting(bool activeClaimSet, bool activeRewardSet);
    void OnClaimClick();
    void OnCompletedAds();
    /// From the completed video to the claim.
    bool IsRevealing() const { return revealing; }

private:
    void Wake() override;
    void Reveal();

    Handle<GiveAwayPopup> popup;
    Handle<GetRewardByAds> _reward;
    Handle<SceneObject> _rewardSet;
    Handle<Label> _txtCoinNum, _txtGemNum, _txtFuelNum, _txtEarnedNum;
    Handle<RandomRewardSprite> _rewardIcon;
    Handle<ButtonAnimation> _btnClaim;
    Handle<Image> background;
    bool revealing = false;
};

/// The home page's video button: grey while it waits, with its glow while a video is to be had.
class GiveAwayBtn : public Component {
public:
    GiveAwayBtn(Image& frame, Image& icon, EffectController& effectContain)
        : _frame(&frame), _icon(&icon), _effectContain(&effectContain) {}

    /// `grayScale` 1 is grey, 0 colour.
    void SetBtnWatchAds(bool active, float grayScale);

private:
    Handle<Image> _frame, _icon;
    Handle<EffectController> _effectContain;
};

class GiveAwayPopup : public PageBase {
public:
    /// The one day on which the gift card is offered.
    static constexpr int GiftYear = 2018, GiftMonth = 12, GiftDay = 26;

    void ShowCardGift();
    void SetBtn(SceneObject& parent, SceneObject& anchorPos, bool isActiveBtn, std::function<void()> onExtendClaim);
    void ActiveBtn(bool isActive);
    void Claim(const std::function<void()>& onExtendClaim);
    /// Refused between a completed video and its claim, so that the drawn reward is not lost.
    void HideToBackToPrePage() override;

    GiveAwayWatchAds& WatchAds() const { return *_watchAds; }

private:
    void Build() override;
    void BuildWatchAds(SceneObject& panel);
    void BuildCardGift(SceneObject& panel);
    Handle<SceneObject> _cardGift, _claimCardGiftPos, _watchAdsRoot;
    Handle<ButtonAnimation> _btnClaim;
    /// Turned over by a tap, for a random five-star card, once.
    Handle<EarnedCard> _giftCard;
    Handle<GiveAwayWatchAds> _watchAds;
};
