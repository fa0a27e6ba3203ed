// Counts heap allocations, also those that libraries make.
#pragma once

#include <cstdint>

/// By the calling thread, so far.
std::int64_t AllocationCount();
