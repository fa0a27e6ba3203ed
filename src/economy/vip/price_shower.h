// Price texts as a player pays them: a VIP's discount is taken off where the price allows one, as the payment itself
// takes it.
#pragma once

#include <string>

namespace PriceShower {

/// At least 1 after a VIP's discount.
std::string ShowPrice(int number, bool isDiscount);
std::string ShowPrice(const std::string& target, int number, bool isDiscount);
/// `discount` percent off, with no least price.
std::string ShowPrice(int number, float discount);
std::string ShowPrice(const std::string& target, int number, float discount);

} // namespace PriceShower
