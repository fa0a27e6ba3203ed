// One row of the shop: an amount of coins, gems or fuel, and what it costs, which is gems or a video. The shop's three
// tabs share a pool of these, so every load sets up everything that another tab may have left behind.
#pragma once

#include "data/economy/shop/shop_coin_data.h"
#include "engine/core/per_run.h"
#include "ui/parts.h"

class LocalCountDown;

class ShopItem : public Widget {
public:
    struct EarnInfor {
        Handle<Label> Txt;
        Handle<Image> Icon;
    };

    /// The row height that the page lays out.
    static constexpr float Height = 210;

    /// Raised after a purchase with gems: every row looks again at what the player can afford.
    static inline PerRun<Signal<>> UpdateData;

    /// `cd` is the tab's wait between videos, `lsBonus` its first-buy flags, `icon` its currency.
    void LoadItem(int id, TypeReward type, LocalCountDown& cd, const std::vector<ShopCoinInfor>& lsInfor,
                  std::vector<int>& lsBonus, const SpriteRef& frame, const SpriteRef& icon);

    void OnOtherClick(bool video);
    void UpdateGem();
    void SetBtnAds();
    void SetBtnAds(const SpriteRef& btnSkin, bool interactable, bool activeVideo);
    void SetActiveBonusSet(bool isActive);
    AllRewardType ToAllReward() const;
    /// Fades the row in, after `delay`, as a tab fills its list.
    void Appear(float delay);

    int Id() const { return _id; }
    TypeReward Type() const { return _type; }
    ButtonAnimation& BuyButton() const { return *_btnBuyOther; }
    ButtonAnimation& Panel() const { return *_btnPanel; }
    bool BonusShown() const { return _bonusTag->ActiveSelf(); }
    const Label& Countdown() const { return *_txtCd; }
    const Label& BonusText() const { return *_bonusInfor.Txt; }
    const Label& PlainText() const { return *_originInfor.Txt; }
    const ShopCoinInfor& Row() const;
    /// The rows of this tab.
    const std::vector<ShopCoinInfor>& Rows() const;

private:
    void OnAttach() override;
    void Start() override;
    bool UpdateLayout() override;

    void LoadSkin(const ShopCoinInfor& infor, const SpriteRef& frame);
    void SetIcon(const ShopCoinInfor& infor);
    void FitIcon();
    void LoadEarnInfor(const ShopCoinInfor& infor, const std::vector<int>& lsBonus, const SpriteRef& earnIcon);
    void LoadBtnBuy(const ShopCoinInfor& infor);
    void AddEventBtn(ButtonAnimation& btn, std::function<void()> action);
    /// The handlers that this row keeps on its tab's wait; a row that moves to another tab takes them along.
    void WatchCountDown();
    void ForgetCountDown();
    void ShowCountDown();
    void OnCountDownDone();
    void OnVideoCompleted();
    /// The picture jumps as what it stands for is paid out.
    void Celebrate();
    void BuyWithGems(const ShopCoinInfor& infor);
    void GrantFree(const ShopCoinInfor& infor);
    /// The first-buy multiplier of this row: 1 once used, and for a row beyond the flags.
    int Multiplier(const std::vector<int>& flags) const;
    std::vector<int>& Bonuses() const;

    Handle<LocalCountDown> _cd;
    int _id = 0;
    TypeReward _type = TypeReward::Coin;
    std::shared_ptr<const ShopCoinData> table;

    Handle<Image> _bg, _frame, _icon;
    Handle<SceneObject> _bonusTag, _line;
    Handle<RectTransform> _amounts;
    /// Of the picture, on a row taller than its own height.
    float _pictureScale = 1;
    EarnInfor _bonusInfor, _originInfor;
    Handle<ButtonAnimation> _btnPanel, _btnFree, _btnBuyOther;
    Handle<SceneObject> _gemSet, _videoIcon;
    Handle<Label> _txtPriceGem, _txtCd;
};
