/*
 * Turns the compiler's type names into dotted text.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

// "Game::(anonymous namespace)::Door" first loses the middle part and then becomes "Game.Door". A
// name that can't be demangled is used as it is.
std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const auto& [from, to] :
         {std::pair<std::string_view, const char*>{"(anonymous namespace)::", ""}, {"::", "."}})
        for (auto at = name.find(from); at != std::string::npos; at = name.find(from, at))
            name.replace(at, from.size(), to);
    return name;
}

// Looks for the last dot before any "<", so "A.List<B.Item>" gives "List<B.Item>". Without a dot,
// npos + 1 is 0 and the whole name stays.
std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    return name.substr(name.rfind('.', name.find('<')) + 1);
}
