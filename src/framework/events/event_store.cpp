/*
 * Turns a std::any into log text by trying a fixed list of types in turn.
 */
#include "framework/events/event_store.h"

namespace Brantle::Common {

template <class T, class... Others>
static std::string TextOf(const std::any& value) {
    // Only the exact type matches: an unsigned int ends as its type name.
    if (const T* held = std::any_cast<T>(&value))
        return fmt::format("{}", *held);
    if constexpr (sizeof...(Others) > 0)
        return TextOf<Others...>(value);
    else
        return FullTypeName(value.type());
}

std::string EventText(const std::any& value) {
    return value.has_value() ? TextOf<std::string, const char*, bool, int, std::int64_t, float, double>(value) : "";
}

} // namespace Brantle::Common
