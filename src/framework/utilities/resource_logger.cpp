/*
 * Counts seconds from its first call on a steady clock, so only differences matter.
 */
#include "framework/utilities/resource_logger.h"

#include <chrono>

double ResourceLogger::Stopwatch() {
    static const auto origin = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}
