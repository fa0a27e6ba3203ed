// The gateway that every rewarded video goes through. It counts and reports; the reward is the caller's to grant.
#pragma once

#include "engine/core/per_run.h"
#include "engine/core/signal.h"

/// What a video is watched for. The publisher's analytics know these by number.
enum class VideoPlacement {
    FreeChest = 1,
    LuckySpin,
    Vip,
    RewardWidget,
    BlackMarketSlot,
    Revive,
    DoubleCoins,
    BlackMarketReset,
    TryShip,
    SkipBoss,
    ShopOther,
    ShopGems,
    ShopCoins,
    HalloweenCandy
};

namespace AdsModify {

/// A text for the message popup, to be shown without a title after any message that is open.
inline PerRun<Signal<std::string>> OnNotice;

/// One of the actions runs later. When no video is ready the player is told so, and neither runs.
void ShowRewardVideo(VideoPlacement id, const Delegate<>& onAdCompleted, const Delegate<>& onSkipOrFailed = {});

} // namespace AdsModify
