/*
 * Keeps the market's saved lists in step with its table and writes the whole record after a
 * change. LoadData has to run first: it gives the lists their length, and the other methods index
 * them with at(), which throws for an id beyond it.
 */
#include "data/economy/market/black_market_slot_data.h"

#include "data/economy/market/black_market_data.h"
#include "data/saturate.h"
#include "data/saved_record.h"

void BlackMarketSlotData::LoadData() {
    Saved::Load(Key, *this);
    // Copied after reading, so that the comparison at the end sees just what this method has
    // mended.
    const BlackMarketSlotData stored = *this;

    const auto table = BlackMarketData::Instance();
    const int slots = int(table->Slot.size());
    IsUnlockSlot.resize(slots, false);
    SlotInforId.resize(slots, -1);
    FitCounts(AdsWatched, slots);
    IsSold.resize(slots, false);
    for (int id = 0; id < slots; ++id) {
        const BlackMarketSlot& slot = table->Slot[id];
        if (slot.IsOpenFromStart())
            IsUnlockSlot[id] = true;
        // The -1 that resize gives a new slot has no offer, and neither has a saved index of 4
        // once the table lists four offers, so both draw again.
        if (!HasIndex(slot.SlotInfor, SlotInforId[id]))
            SlotInforId[id] = slot.GetInforId();
    }

    if (*this != stored)
        SaveData();
}

void BlackMarketSlotData::SaveData() const {
    Saved::Write(Key, *this);
}

void BlackMarketSlotData::ResetMarket() {
    const auto table = BlackMarketData::Instance();
    for (std::size_t id = 0; id < SlotInforId.size(); ++id) {
        SlotInforId[id] = table->Slot.at(id).GetInforId();
        IsSold.at(id) = false;
        AdsWatched.at(id) = 0;
    }
    SaveData();
}

void BlackMarketSlotData::UnlockSlot(int id) {
    IsUnlockSlot.at(id) = true;
    SaveData();
}

void BlackMarketSlotData::WatchAds(int id) {
    Accumulate(AdsWatched.at(id), 1);
    SaveData();
}

void BlackMarketSlotData::Sold(int id) {
    IsSold.at(id) = true;
    SaveData();
}

void BlackMarketSlotData::Fields(Archive& archive) {
    archive("IsUnlockSlot", IsUnlockSlot)("SlotInforId", SlotInforId)("AdsWatched", AdsWatched)("IsSold", IsSold);
}
