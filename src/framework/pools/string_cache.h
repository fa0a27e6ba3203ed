// Formats each key once and keeps the text.
#pragma once

#include "engine/core/format.h"
#include "framework/namespaces.h"

#include <functional>
#include <unordered_map>

namespace Brantle::Common {

template <class T>
class StringCache {
public:
    /// Stands in for `Format`, where numbers are to be written another way.
    using Formatter = std::function<std::string(std::string_view format, const T& key)>;

    explicit StringCache(std::string format = {}, Formatter formatter = {}, int capacity = 128)
        : _format(format.empty() ? "{0}" : std::move(format)), _formatter(std::move(formatter)) {
        _cache.reserve(capacity);
    }

    /// The text lasts as long as the cache.
    const std::string& Get(const T& key) {
        if (const auto found = _cache.find(key); found != _cache.end())
            return found->second;
        return _cache.emplace(key, _formatter ? _formatter(_format, key) : Format(_format, key)).first->second;
    }

private:
    std::unordered_map<T, std::string> _cache;
    std::string _format;
    Formatter _formatter;
};

} // namespace Brantle::Common
