// The black market's slots and what each may offer. Every price comes twice: for a game with ads, where videos are a
// currency, and for one without.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

enum class AllCurrency { Coin, Gem, Ads };

struct BlackMarketSlotInfor {
    SpritePath ItemIcon;
    AllRewardType ItemType = AllRewardType::Coin;
    int ItemExtendId = 0;
    int ItemNum = 0;
    AllCurrency CurrencyType = AllCurrency::Coin;
    int CurrencyNum = 0;
    AllCurrency NoAdsCurrencyType = AllCurrency::Coin;
    int NoAdsCurrencyNum = 0;
    /// The offer's chance in percent.
    float Rate = 0;

    void Fields(Archive& archive);
};

struct BlackMarketSlot {
    AllCurrency UnlockCurrency = AllCurrency::Coin;
    int UnlockNum = 0;
    AllCurrency NoAdsUnlockCurrency = AllCurrency::Coin;
    int NoAdsUnlockNum = 0;
    std::vector<BlackMarketSlotInfor> SlotInfor;

    bool IsOpenFromStart() const { return UnlockNum < 0 || NoAdsUnlockNum < 0; }
    /// Draws an offer.
    int GetInforId() const;
    const BlackMarketSlotInfor& GetInfor() const { return SlotInfor.at(GetInforId()); }

    void Fields(Archive& archive);
};

struct BlackMarketData : Table<BlackMarketData> {
    static constexpr const char* Path = "BlackMarketData";
    /// Two rows of three fill the market's page.
    static constexpr int MaxSlots = 6;

    std::vector<BlackMarketSlot> Slot;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
