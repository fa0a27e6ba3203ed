// The sales and the gift code, which come from the settings. Without those every text is absent, which is not the same
// as empty, and there is no sale and no code.
#pragma once

#include "framework/config/settings.h"

/// `RemoteConfigExtra().Code`
inline const OfferSettings& RemoteConfigExtra() {
    return Settings::Current().Offers;
}
