/*
 * Reads the shop's tabs and special packs from their table and checks them. The three tabs go
 * through the same rules in CheckTab, and Check then adds what holds for the gem tab alone.
 */
#include "data/economy/shop/shop_coin_data.h"

#include "data/check.h"

#include <algorithm>
#include <cmath>

namespace {

void CheckTab(TableCheck& check, std::string_view name, const std::vector<ShopCoinInfor>& rows) {
    check.Expect(rows.size() <= ShopCoinData::MaxRows, "{} has more than {} rows", name, ShopCoinData::MaxRows);
    check.Expect(std::ranges::count(rows, ShopCoinBuyType::Ads, &ShopCoinInfor::BuyType) == 1,
                 "{} needs exactly one video row", name);
    // Starts at 0, so the first Value must be at least 1. Each row is compared with the one before
    // it, not with the highest: of 100, 50 and 60, the 50 is reported and the 60 passes.
    int below = 0;
    for (int i = 0; const ShopCoinInfor& row : rows) {
        const std::string where = fmt::format("{}[{}]", name, i++);
        check.ExpectSprite(row.Icon);
        check.Expect(row.Value > below, "{}: Value does not rise", where);
        below = row.Value;
        // Any row that is not a video must be of type Gem, so Gold and Free are reported here too.
        // A price of 2 passes; 0 and 2.5 do not.
        if (row.BuyType == ShopCoinBuyType::Ads)
            check.Expect(row.Price == 0, "{}: a video row has no Price", where);
        else
            check.Expect(row.BuyType == ShopCoinBuyType::Gem && row.Price >= 1 && row.Price == std::floor(row.Price),
                         "{}: a row costs a video or whole gems", where);
    }
}

} // namespace

void ShopCoinInfor::Fields(Archive& archive) {
    archive("EarnType", EarnType)("Icon", Icon)("Content", Content)("Value", Value)("Price", Price)("BuyType", BuyType);
}

void SpecialCoinShop::Fields(Archive& archive) {
    archive("Icon", Icon)("Content", Content)("Value", Value)("OldPrice", OldPrice)("Sale", Sale)("Price", Price);
    archive("TypeShop", TypeShop)("BuyType", BuyType);
}

void ShopCoinData::Fields(Archive& archive) {
    archive("Coins", Coins)("Gem", Gem)("Fule", Fule)("C", C)("G", G)("F", F);
}

void ShopCoinData::Check(TableCheck& check) const {
    CheckTab(check, "Coins", Coins);
    CheckTab(check, "Gem", Gem);
    CheckTab(check, "Fule", Fule);
    // Together with CheckTab, which allows one video row and otherwise gem rows, this leaves the
    // gem tab with its video row alone.
    check.Expect(std::ranges::count(Gem, ShopCoinBuyType::Gem, &ShopCoinInfor::BuyType) == 0,
                 "Gem: a row that costs gems would grant nothing");
    for (const SpecialCoinShop* pack : {&C, &G, &F})
        check.ExpectSprite(pack->Icon);
}
