// The shop, where coins, gems and fuel are had for gems or a video. Its three tabs fill one list from a shared pool
// of rows, in reverse table order, so that the richest row is on top. The top bar's counters and the shortage notice
// open it on a tab; nothing opens it without one.
#pragma once

#include "economy/shop/shop_item.h"
#include "engine/scene/template.h"
#include "ui/pages/page_base.h"
#include "ui/pages/roles.h"

class TabScript;
class VerticalLayout;

/// The list area: a description over the list on the coin and gem tabs, and a seasonal sale banner over both. It is as
/// wide as the tab strip, and its rows share what the banner and the description leave of its height, from their own
/// height up to the tallest that still looks filled, so that a tall screen shows larger rows rather than an empty
/// lower half. The whole starts under the tabs.
class ResizeCoinShop : public Widget {
public:
    /// Of a row. The shortest is `ShopItem::Height`.
    static constexpr float TallestRow = 380;
    static constexpr float Spacing = 14, RowSpacing = 10;

    void SetActiveDescription(bool active);
    /// Shows the banner of the remote sale, hides it when there is none, and leaves it for a sale that it doesn't know.
    void CheckHasSale();
    void SalePackSetting(const SpriteRef& titleIcon);
    /// Finds its parts by name.
    void Init();

    SceneObject& Content() const { return _content->Object(); }
    SceneObject& Description() const { return *_descriptPanel; }
    const Image& SaleEvent() const { return *_saleEvent; }

private:
    void OnAttach() override;
    bool UpdateLayout() override;

    Handle<SceneObject> _descriptPanel;
    Handle<Image> _saleEvent;
    Handle<VerticalLayout> _shopShow;
    Handle<RectTransform> _content;
    Handle<Label> _txtTime, _txtDescription;
    SpriteRef _tksgivingIcon, _xMasIcon;

    friend class CoinShopPage;
};

class CoinShopPage : public PageBase, public ShopTabs {
public:
    SpriteRef NormalPanel, AdsPanel;
    SpriteRef CoinFrame, GemFrame, FuelFrame;

    void OpenTab(TypeReward currency) override;

    void CoinTabClicked();
    void GemTabClicked();
    void FuleTabClicked();
    void SelectTab(TabScript& tab, const std::function<void()>& loadShop);
    void LoadCoin();
    void LoadGem();
    void LoadFuel();
    void HideAllTabs();

    TabScript* CurrentTab() const { return CurTab.Get(); }
    TabScript& Tab(TypeReward currency) const;
    const std::vector<Handle<ShopItem>>& Pool() const { return _lsShopItem; }
    /// The rows that show, from the top down.
    std::vector<ShopItem*> ShownItems() const;
    ResizeCoinShop& Resize() const { return *_resizeShop; }

private:
    void Build() override;
    void AddBtnAction();
    ButtonAnimation& AddTab(SceneObject& tabs, std::string name, std::string title, TypeReward currency, int column);
    void LoadTab(TypeReward type, const std::vector<ShopCoinInfor>& rows, LocalCountDown& cd, std::vector<int>& bonus,
                 const SpriteRef& frame, const SpriteRef& icon);
    ShopItem& TakeItem();

    Handle<TabScript> CoinTab, GemTab, FuleTab, CurTab;
    std::vector<Handle<ShopItem>> _lsShopItem;
    Handle<ResizeCoinShop> _resizeShop;
    TemplateRef _item;
    Handle<ButtonAnimation> _btnCoin, _btnGem, _btnFuel;
};
