// The saved state of the black market. Once loaded, each list has one element for each slot of the table.
#pragma once

#include "engine/core/archive.h"

struct BlackMarketSlotData {
    static constexpr const char* Key = "CurBlackMarketSlot";

    std::vector<bool> IsUnlockSlot;
    /// Which of its offers the slot shows.
    std::vector<int> SlotInforId;
    /// Since the last reset. Videos watched to unlock a slot also count towards its offer.
    std::vector<int> AdsWatched;
    std::vector<bool> IsSold;

    /// Draws an offer for each slot that has none, and saves if anything had to be added or mended.
    void LoadData();
    void SaveData() const;

    int GetSlotInforId(int id) const { return SlotInforId.at(id); }
    bool CheckUnlock(int id) const { return IsUnlockSlot.at(id); }
    int GetAdsWatched(int id) const { return AdsWatched.at(id); }
    bool GetSold(int id) const { return IsSold.at(id); }

    // Each of these saves.
    /// New offers in every slot. Unlocked slots stay unlocked.
    void ResetMarket();
    void UnlockSlot(int id);
    void WatchAds(int id);
    void Sold(int id);

    bool operator==(const BlackMarketSlotData&) const = default;
    void Fields(Archive& archive);
};
