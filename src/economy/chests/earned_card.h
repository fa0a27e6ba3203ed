// A reward that lies face down until it is turned over: the five of an opened chest, and the give-away's gift card.
#pragma once

#include "data/economy/chests/treasure_data.h"
#include "ui/parts.h"

class CardInfo;

class EarnedCard : public Component {
public:
    /// Both halves of a turn together.
    static constexpr float timerOpen = 0.6f;

    struct Parts {
        Image &icon, &frame;
        Label &txtName, &txtEffect;
        /// The cover, which holds `btnFlip`.
        SceneObject& backSide;
        ButtonAnimation& btnFlip;
        /// The card's level mark, which a currency has not.
        SceneObject& level;
        /// A soft light that breathes on the cover while it waits.
        Image& shine;
        /// The whole card, in the give-away.
        ButtonAnimation* btnGift = nullptr;
    };
    /// With `isLockClick`, no button does anything.
    EarnedCard(const Parts& parts, bool isForGift, bool isLockClick = false);

    /// Turns the card over, unless it is already turning.
    void Flip();
    /// The give-away's card: a random five-star one, once.
    void EarnCardGift();
    void SetCard(const CardInfo& cardInfor, StarType cardStar);
    /// Covers the card again.
    void ShowBackSide();

    /// When the card has been turned over.
    Signal<> OnFlipped;
    /// When the gift has been added to the inventory.
    Signal<> OnGiftEarned;

    Image& icon() const { return *_icon; }
    Image& frame() const { return *_frame; }
    Label& txtName() const { return *_txtName; }
    Label& txtEffect() const { return *_txtEffect; }
    SceneObject& backSide() const { return *_backSide; }
    SceneObject& level() const { return *_level; }
    TreasureReward currency() const { return _currency; }
    void SetCurrency(TreasureReward kind) { _currency = kind; }
    bool CanFlip() const { return canFlip; }

private:
    void Wake() override { CheckForGift(); }
    void OnEnable() override;
    void OnDisable() override { AnimatorOn(false); }

    void CheckForGift();
    void AnimatorOn(bool on);
    void Turned();

    Handle<Image> _icon, _frame, _shine;
    Handle<Label> _txtName, _txtEffect;
    Handle<SceneObject> _backSide, _level;
    Handle<ButtonAnimation> _btnFlip, _btnGift;
    bool _isForGift;
    bool _isLockClick;
    TreasureReward _currency = TreasureReward::None;
    bool canFlip = true;
    Tween _anim;
};

/// A reward card of `size`, face down. The give-away's is turned by a tap anywhere on it.
EarnedCard& AddEarnedCard(SceneObject& parent, std::string name, const Place& place, bool isForGift);
