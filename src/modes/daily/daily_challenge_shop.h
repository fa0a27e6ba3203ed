// The ticket shop of the daily challenge: one row for each offer of the table, the event's ship last. A craft that is
// owned already can't be bought again; every row looks again at the balance after each purchase.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/routine.h"
#include "ui/parts.h"

class DailyChallengePage;
class DailyChallengeShop;
class ScrollView;

class DailyChallengeShopItem : public Widget {
public:
    static constexpr float Height = 220;

    /// Raised after every purchase.
    static inline PerRun<Signal<>> UpdateData;

    explicit DailyChallengeShopItem(DailyChallengeShop& shop) : shop(shop) {}

    void SetItem(int id);
    void CheckCanBuy();
    void OnBuyClick();

    bool IsLock() const { return _isLock; }
    ButtonAnimation& BuyButton() const { return *_btnBuy; }

private:
    void OnAttach() override;
    void CheckLock();
    void SetBtnBuy(const SpriteRef& btnIcon, Color buyColor, const SpriteRef& ticketIcon);

    DailyChallengeShop& shop;
    int _id = 0;
    bool _isLock = false;
    Handle<Image> _icon, _imgCategory, _ticketIcon;
    Handle<Label> _txtName, _txtEarned, _txtNeeded;
    Handle<ButtonAnimation> _btnBuy;
};

class DailyChallengeShop : public Widget {
public:
    Color CanBuyColor = White, CantBuyColor = Color::Hex(0xc4cde0);
    SpriteRef CanBuyIcon = Theme::Icon("ticket"), CantBuyIcon = Theme::Icon("ticket_off");

    explicit DailyChallengeShop(DailyChallengePage& page) : page(page) {}

    /// Shows the last rows, where the event's ship is.
    void OpenFromShip();
    /// A bought thing flies from its row to the back button.
    Routine MoveEarnedIcon(Handle<Image> earnedIcon, float moveTime, float growTime);

    const std::vector<Handle<DailyChallengeShopItem>>& Items() const { return items; }
    DailyChallengePage& Page() const { return page; }

private:
    void OnAttach() override;
    void OnEnable() override;
    void CreateItem();

    DailyChallengePage& page;
    Handle<ScrollView> _shopScroll;
    Handle<SceneObject> _earnedPanel;
    Handle<Image> _earnedIcon;
    std::vector<Handle<DailyChallengeShopItem>> items;
};
