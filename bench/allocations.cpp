#include "allocations.h"

#include <cstddef>

static thread_local std::int64_t allocations = 0;

std::int64_t AllocationCount() {
    return allocations;
}

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has its own allocator, which calls this.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

void* __libc_malloc(std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

#endif
}
// NOLINTEND(bugprone-reserved-identifier)
