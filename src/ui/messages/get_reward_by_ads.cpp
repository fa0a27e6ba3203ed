/*
 * Gives out one randomly drawn reward after a rewarded video: the watch button starts the video,
 * its callback raises `OnCompletedAds`, and that signal runs `GetReward`.
 */
#include "ui/messages/get_reward_by_ads.h"

#include "data/game_data.h"
#include "engine/core/random.h"
#include "platform/ads/ads_modify.h"

GetRewardByAds::GetRewardByAds(ButtonAnimation& btnWatch, std::vector<RewardInfor> infors, bool claimAfterAds)
    : Infors(std::move(infors)), _claimAfterAds(claimAfterAds) {
    btnWatch.OnClick.Add(this, &GetRewardByAds::OnWatchClick);
    OnCompletedAds.Add(this, &GetRewardByAds::GetReward);
}

void GetRewardByAds::OnWatchClick() {
    AdsModify::ShowRewardVideo(VideoPlacement::RewardWidget, {this, [this] { OnCompletedAds.Raise(); }});
}

void GetRewardByAds::GetReward() {
    const RewardInfor& drawn = Infors.size() == 1 ? Infors[0] : Random::Pick(Infors);
    // The upper bound is raised by one so that `MaxNumber` itself can be drawn: 2 to 5 asks for
    // `Range(2, 6)`.
    const int number = Random::Range(drawn.MinNumber, drawn.MaxNumber + 1);
    if (_claimAfterAds)
        GameData::Instance().PlayerInfo.GetAllRewardType(drawn.Type, drawn.ExtendId, number, ChangeCurrencyArea::Ads);
    else
        Result = {drawn.Type, drawn.Icon, number, drawn.ExtendId};
}
