// Lists as they are saved: {"Items":[...]}.
#pragma once

#include "engine/core/archive.h"

namespace JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    void Fields(Archive& archive) { archive("Items", Items); }
};

/// Throws ArchiveError.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return ::FromJson<Wrapper<T>>(json).Items;
}

template <class T>
std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    return ::ToJson(Wrapper<T>{list}, prettyPrint);
}

} // namespace JsonHelper
