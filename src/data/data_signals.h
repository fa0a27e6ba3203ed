// How the records tell the floors above what has happened. Nothing in a record depends on anyone listening.
#pragma once

#include "data/kinds.h"
#include "data/table.h"
#include "engine/core/per_run.h"
#include "engine/core/signal.h"

/// Evolution parts that come with a craft, to be announced.
struct UnlockReward {
    std::string Text;
    SpritePath Icon;
    int Number = 0;
    SpritePath PartIcon;
};

struct DataSignals {
    /// Coins, gems or fuel were gained, or spent when the amount is negative: they fly to their counter.
    static inline PerRun<Signal<AllRewardType, int>> OnCurrencyMoved;

    /// For the storage badge: the kind and id of a new item. Raised by `NotifyStorage`.
    static inline PerRun<Signal<AllRewardType, int>> OnStorageItemAdded;

    /// A ship or drone was granted as a reward: the hangar's list is out of date.
    static inline PerRun<Signal<>> OnAircraftGranted;

    static inline PerRun<Signal<const UnlockReward&>> OnUnlockReward;

    /// Cards were equipped, upgraded, fed to others or won: whatever holds on to the card records must look again.
    static inline PerRun<Signal<>> OnCardsChanged;

    /// For tracking: the change, its currency, its source and a detail.
    static inline PerRun<Signal<int, CurrencyType, ChangeCurrencyArea, const std::string&>> OnLogCurrency;
    /// For tracking: the craft, whether it is a ship, and its new level.
    static inline PerRun<Signal<int, bool, int>> OnLogAircraft;

    /// Tells the storage badge, or leaves the news in `GamePlayState` when there is none.
    static void NotifyStorage(AllRewardType type, int id);
};
