// Joining in a reused buffer, and lenient comparisons of the ends of texts.
#pragma once

#include "framework/namespaces.h"

#include <span>
#include <string>
#include <string_view>

namespace Brantle::Common {

class FastStrings {
public:
    /// Empty names are left out, with their separators.
    static std::string Join(std::string_view separator, std::span<const std::string> names);
    static std::string Join(char separator, std::span<const std::string> names) { return Join({&separator, 1}, names); }

    /// True when either text begins with the other.
    static bool StartsWith(std::string_view a, std::string_view b) { return a.starts_with(b) || b.starts_with(a); }
    /// True when either text ends with the other.
    static bool EndsWith(std::string_view a, std::string_view b) { return a.ends_with(b) || b.ends_with(a); }
};

} // namespace Brantle::Common
