/*
 * Turns sprite names into asset paths and holds the one `DataConfig` that pages share.
 */
#include "ui/theme.h"

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"

#include <fmt/core.h>

namespace {
PerRun<DataConfig> config;
}

SpriteRef Theme::Skin(std::string_view name) {
    return Picture(fmt::format("interface/theme/{}", name));
}

SpriteRef Theme::Icon(std::string_view name) {
    return Picture(fmt::format("interface/icons/{}", name));
}

SpriteRef Theme::Picture(const std::string& path) {
    return path.empty() ? nullptr : Assets::Get<Sprite>(path);
}

DataConfig& DataConfig::Instance() {
    return *config;
}

SpriteRef DataConfig::CurrencySprite(TypeReward type) const {
    // Indexed by the enum's value, so the order here must match that of `TypeReward` up to `Fuel`.
    const std::array sprites{CoinSprite, GemSprite, FuelSprite};
    return type <= TypeReward::Fuel ? sprites.at(int(type)) : nullptr;
}
