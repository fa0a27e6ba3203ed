// Other ways of showing the shop's table: a group that lays out one tile per row, and a tile for a special pack. The
// shop page uses neither; they are here for layouts that show a tab's rows at a glance.
#pragma once

#include "data/economy/shop/shop_coin_data.h"
#include "engine/scene/template.h"
#include "ui/parts.h"

/// One row of a group: its picture, its amount and its price, with a sale badge while a sale is on.
class ShopCoinItem : public Widget {
public:
    explicit ShopCoinItem(TypeReward type = TypeReward::Coin) : _type(type) {}

    int Id = 0;
    Color _canBuyColor = White, _cantBuyColor = DataConfig::Instance().ColorLevelCantPlay;

    const ShopCoinInfor& Infor() const { return _infor; }
    /// Lays the tile out.
    void SetInfor(const ShopCoinInfor& infor);

    /// Finds its parts by name.
    void Init();
    void SetupUi();
    void SetupInfoShow(bool isVideo);
    void SetupButtonBuy(bool isVideo);
    void UpdateGem();
    void SetBonus();
    void ExchangeSuccess(bool isVideo);
    void SetNewValue(int newValue);
    void SetSale();

    TypeReward Type() const { return _type; }
    const Label& Content() const { return *TextContent; }
    const Label& Price() const { return *TextPrice; }
    bool OnSale() const { return _salePack->ActiveSelf(); }
    ButtonAnimation& Buy() const { return *btnBuy; }
    ButtonAnimation& SideBuy() const { return *btnSideBuy; }

private:
    void OnAttach() override;
    void Start() override;
    void OnEnable() override;
    bool IsVideo() const;
    int Multiplier(const std::vector<int>& flags) const;

    ShopCoinInfor _infor;
    bool hasInfor = false;
    TypeReward _type;
    Handle<Image> Icon;
    Handle<Label> TextContent, TextPrice, TxtOldNumber, TxtBonus;
    Handle<ButtonAnimation> btnBuy, btnSideBuy;
    Handle<SceneObject> Bonus;
    Handle<Image> _btnImage;
    Handle<SceneObject> _salePack, _saleTxtSet;
    Handle<Label> _txtOldPrice, _txtSaleOffPrice, _txtSale;
};

/// Lays out one tile for each row that it is given, from its first tile.
class ShopGroupBase : public Widget {
public:
    Handle<ShopCoinItem> ItemPrefab;

    void Init(const std::vector<ShopCoinInfor>& data);
    virtual void ItemClicked(SceneObject& /*o*/) {}

protected:
    explicit ShopGroupBase(TypeReward type) : type(type) {}

private:
    void OnAttach() override;

    TypeReward type;
    TemplateRef tile;
};

class CoinShopGroup : public ShopGroupBase {
public:
    CoinShopGroup() : ShopGroupBase(TypeReward::Coin) {}
};

class GemShopGroup : public ShopGroupBase {
public:
    GemShopGroup() : ShopGroupBase(TypeReward::Gem) {}
};

class FuelShopGroup : public ShopGroupBase {
public:
    FuelShopGroup() : ShopGroupBase(TypeReward::Fuel) {}
};

/// A tile for one of the table's special packs, struck-through old price and sale badge included.
class SpecialPackCoinShop : public Widget {
public:
    /// Shown for a pack that can't be had here.
    SpriteRef Blank = Theme::Skin("well");

    const SpecialCoinShop& Package() const { return _package; }
    void SetPackage(const SpecialCoinShop& package);
    void SetupUi();
    void SetupButtonBuy() {}

    const Image& Main() const { return *_main; }
    bool BuyShown() const { return _buy->Object().ActiveSelf(); }
    bool SaleShown() const { return _sale->ActiveSelf(); }
    bool OldPriceShown() const { return _oldPrice->Object().ActiveSelf(); }
    bool GemShown() const { return _gem->ActiveSelf(); }

private:
    void OnAttach() override;

    SpecialCoinShop _package;
    Handle<Image> _main;
    Handle<Label> _oldPrice, _newPrice, _saleNumber;
    Handle<SceneObject> _sale, _gem;
    Handle<ButtonAnimation> _buy;
};
