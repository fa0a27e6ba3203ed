/*
 * Formats a price after its discount as a whole number; the overloads that take a target ignore
 * it.
 */
#include "economy/vip/price_shower.h"

#include "data/game_data.h"

namespace PriceShower {

std::string ShowPrice(int number, bool isDiscount) {
    return std::to_string(GameData::Instance().PlayerInfo.CalculateNeeded(number, isDiscount));
}

std::string ShowPrice(const std::string& /*target*/, int number, bool isDiscount) {
    return ShowPrice(number, isDiscount);
}

std::string ShowPrice(int number, float discount) {
    // The cast cuts the fraction: 15 percent off 99 is 84.15, shown as 84.
    return std::to_string(int((100 - discount) * float(number) / 100));
}

std::string ShowPrice(const std::string& /*target*/, int number, float discount) {
    return ShowPrice(number, discount);
}

} // namespace PriceShower
