/*
 * Plays a rewarded video if one is ready, and otherwise only raises a notice. On completion the
 * caller's reward runs first, then the counts, the countdown and the report.
 */
#include "platform/ads/ads_modify.h"

#include "data/game_data.h"
#include "data/saturate.h"
#include "data/saved_record.h"
#include "data/timers/count_down_controller.h"
#include "platform/ads/pradd_ad_aggregate.h"
#include "platform/publisher/tolvik_sdk.h"

namespace AdsModify {
namespace {

constexpr const char* VideosWatchedKey = "PlayVideosCount";

// The placement goes out as its number: Revive is sent as 6.
void Report(const std::string& event, VideoPlacement id) {
    TolvikSDK::instance->SendVunnEvent(event, {{"rewardid", int(id)}});
}

void CountCompletedVideo(VideoPlacement id) {
    GameData::Instance().PlayerInfo.AddWatchedAds();
    Saved::WriteInt(VideosWatchedKey, SaturatingAdd(Saved::ReadInt(VideosWatchedKey), 1));
    // Until this countdown is done, GateInterstitial shows no interstitial.
    CountDownController::Instance().CountDownVideoLess->StartCountDown(true);
    Report("rewardsuccess", id);
}

} // namespace

void ShowRewardVideo(VideoPlacement id, const Delegate<>& onAdCompleted, const Delegate<>& onSkipOrFailed) {
    PraddAdAggregate& ads = *PraddAdAggregate::instance;
    if (!ads.IsVideoAvaliable()) {
        OnNotice->Raise("视频还没准备好！");
        return;
    }
    Report("reward", id);
    // Copies are captured because the video may end after this function returns.
    const auto complete = [id, onAdCompleted] {
        onAdCompleted();
        CountCompletedVideo(id);
    };
    ads.ShowVideo({&ads, complete}, onSkipOrFailed);
}

} // namespace AdsModify
