/*
 * Reads and checks the market's slots, and draws an offer for a slot by weight. A slot holds
 * several offers, and both slots and offers carry two prices, one of them for a game without ads.
 * `Check` walks slots and then offers, and names each fault by its place, such as
 * "Slot[0].SlotInfor[2]".
 */
#include "data/economy/market/black_market_data.h"

#include "data/economy/weights.h"
#include "engine/core/random.h"

namespace {

// Keeps the order of `SlotInfor`, so that an index drawn from these weights is also the position
// of the offer.
std::vector<float> RatesOf(const BlackMarketSlot& slot) {
    std::vector<float> rates;
    for (const BlackMarketSlotInfor& offer : slot.SlotInfor)
        rates.push_back(offer.Rate);
    return rates;
}

void CheckPrices(TableCheck& check, std::string_view where, int price, AllCurrency noAdsCurrency, int noAdsPrice) {
    // Both prices are required, whichever of them a player will see.
    check.Expect(price > 0 && noAdsPrice > 0, "{} needs both of its prices", where);
    // Only the second currency is tested: the first may well be videos.
    check.Expect(noAdsCurrency != AllCurrency::Ads, "{} asks for videos in a game without ads", where);
}

} // namespace

void BlackMarketSlotInfor::Fields(Archive& archive) {
    archive("ItemIcon", ItemIcon)("ItemType", ItemType)("ItemExtendId", ItemExtendId)("ItemNum", ItemNum);
    archive("CurrencyType", CurrencyType)("CurrencyNum", CurrencyNum);
    archive("NoAdsCurrencyType", NoAdsCurrencyType)("NoAdsCurrencyNum", NoAdsCurrencyNum)("Rate", Rate);
}

int BlackMarketSlot::GetInforId() const {
    return WeightedIndex(RatesOf(*this), Random::Range(0.f, 99.f));
}

void BlackMarketSlot::Fields(Archive& archive) {
    archive("UnlockCurrency", UnlockCurrency)("UnlockNum", UnlockNum);
    archive("NoAdsUnlockCurrency", NoAdsUnlockCurrency)("NoAdsUnlockNum", NoAdsUnlockNum)("SlotInfor", SlotInfor);
}

void BlackMarketData::Fields(Archive& archive) {
    archive("Slot", Slot);
}

void BlackMarketData::Check(TableCheck& check) const {
    check.Expect(!Slot.empty() && int(Slot.size()) <= MaxSlots, "Slot has {} slots, not 1 to {}", Slot.size(),
                 MaxSlots);
    for (int i = 0; const BlackMarketSlot& slot : Slot) {
        const std::string where = fmt::format("Slot[{}]", i++);
        ExpectPercentages(check, where, RatesOf(slot));
        // A slot that is open from the start is never bought, so its prices may stay unset.
        if (!slot.IsOpenFromStart())
            CheckPrices(check, where, slot.UnlockNum, slot.NoAdsUnlockCurrency, slot.NoAdsUnlockNum);
        for (int k = 0; const BlackMarketSlotInfor& offer : slot.SlotInfor) {
            const std::string whereOffer = fmt::format("{}.SlotInfor[{}]", where, k++);
            // `ExpectSprite` lets an empty path pass, so a missing icon has to be caught here.
            check.Expect(!offer.ItemIcon.empty(), "{} has no ItemIcon", whereOffer);
            check.ExpectSprite(offer.ItemIcon);
            check.ExpectReward(whereOffer, offer.ItemType, offer.ItemExtendId, offer.ItemNum);
            CheckPrices(check, whereOffer, offer.CurrencyNum, offer.NoAdsCurrencyType, offer.NoAdsCurrencyNum);
        }
    }
}
