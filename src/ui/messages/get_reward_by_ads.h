// A video that is rewarded with one of a list of things, drawn at random.
#pragma once

#include "data/kinds.h"
#include "engine/render/sprite.h"
#include "ui/widgets/button_animation.h"

class GetRewardByAds : public Component {
public:
    struct RewardInfor {
        AllRewardType Type = AllRewardType::Coin;
        SpriteRef Icon;
        /// Both included.
        int MinNumber = 0, MaxNumber = 0;
        int ExtendId = 0;
    };

    struct Reward {
        AllRewardType Type = AllRewardType::Coin;
        SpriteRef Icon;
        int Number = 0, ExtendId = 0;
    };

    /// Without `claimAfterAds` the reward is left in `Result`, for its host to grant.
    GetRewardByAds(ButtonAnimation& btnWatch, std::vector<RewardInfor> infors, bool claimAfterAds);

    const std::vector<RewardInfor> Infors;
    std::optional<Reward> Result;
    /// Its own `GetReward` is the first listener.
    Signal<> OnCompletedAds;

    void OnWatchClick();
    void GetReward();

private:
    bool _claimAfterAds;
};
