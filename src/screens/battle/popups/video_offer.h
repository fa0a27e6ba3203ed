// Whether the battle's popups can offer a video.
#pragma once

#include "battle/game_config.h"
#include "platform/ads/pradd_ad_aggregate.h"

inline bool CanOfferVideo() {
    return GameConfig::Instance().IsAdsEnable && PraddAdAggregate::instance->IsVideoAvaliable();
}
