// One slot of the black market: its offer, or its lock, and the button that buys the one or opens the other, for coins,
// gems or a number of videos. A bought offer shows the sold panel until the market is reset.
#pragma once

#include "data/economy/market/black_market_data.h"
#include "engine/widgets/widget.h"
#include "ui/parts.h"

class BlackMarketPage;

class BlackMarketSlotUI : public Widget {
public:
    /// The size of one slot on the page.
    static constexpr Vec2 Size{330, 520};

    explicit BlackMarketSlotUI(BlackMarketPage& page) : page(page) {}

    int Id() const { return _id; }
    /// Shows the saved state of slot `id`.
    void SetSlot(int id);
    /// The price in force: the offer's once the slot is unlocked, else the slot's own.
    void SetBtn(const BlackMarketSlotInfor& infor, const BlackMarketSlot& slot, int adsWatched, bool isUnlock);
    void SetBtnShow(const SpriteRef& btnSkin, const SpriteRef& currencyIcon, const std::string& txtCurrencyNum,
                    Color color);
    static SpriteRef GetCurrencyIcon(AllCurrency cur);
    /// The buy button's one handler.
    void OnBuyClicked();
    /// Hides the button, shows the sold panel, saves the sale and shakes the slot.
    void DoSold(float time, float size);
    /// New goods come into the window, `delay` after the stock changed.
    void Restock(float delay);

    /// What the category mark says of an offer of this kind, and its colour.
    static std::pair<std::string, Color> CategoryOf(AllRewardType type);

private:
    void OnAttach() override;
    void Init();
    void BuyWhenAdsEnable(const BlackMarketSlotInfor& infor, const BlackMarketSlot& slot, bool isUnlock);
    void BuyWhenAdsDisable(const BlackMarketSlotInfor& infor, const BlackMarketSlot& slot, bool isUnlock);
    /// False, and nothing spent, when the player is short.
    static bool Pay(AllCurrency currency, int number);
    void OnVideoWatched();
    void Grant(const BlackMarketSlotInfor& infor);
    void Unlock();

    BlackMarketPage& page;
    int _id = 0;
    Handle<Image> _frame, _spot, _itemIcon, _itemCategory, _currencyIcon;
    Handle<Label> _txtItemNum, _txtCategory, _txtCurrencyNum, _txtLocked;
    Handle<ButtonAnimation> _btnBuy;
    Handle<SceneObject> _soldPanel;
};
