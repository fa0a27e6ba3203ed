// The names of types and of enumeration members, as text for logs, saves and data files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

/// With its namespaces, such as "Brantle.Common.RemoteConfig".
std::string FullTypeName(const std::type_info& type);
/// Without them, such as "RemoteConfig".
std::string TypeName(const std::type_info& type);

namespace EnumDetail {

// Only members with values in this range have a name.
inline constexpr int Lowest = -1, Count = 101;

template <auto Value>
constexpr std::string_view NameOf() {
    // The compiler spells the argument "Value = Fruit::Apple", or "Value = (Fruit)7" when no member has that value.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class Enum, int... Index>
constexpr std::array<std::string_view, Count> NamesOf(std::integer_sequence<int, Index...>) {
    return {NameOf<Enum(Index + Lowest)>()...};
}

template <class Enum>
inline constexpr auto Names = NamesOf<Enum>(std::make_integer_sequence<int, Count>());

} // namespace EnumDetail

/// The member's name, or the number when no member has this value.
template <class Enum>
std::string EnumName(Enum value) {
    const int index = int(value) - EnumDetail::Lowest;
    const bool named = index >= 0 && index < EnumDetail::Count && !EnumDetail::Names<Enum>[index].empty();
    return named ? std::string(EnumDetail::Names<Enum>[index]) : std::to_string(int(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; index < EnumDetail::Count && !name.empty(); ++index)
        if (EnumDetail::Names<Enum>[index] == name)
            return Enum(index + EnumDetail::Lowest);
    return std::nullopt;
}
