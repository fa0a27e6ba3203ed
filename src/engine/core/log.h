// The log. Everything goes to the log file once there is one; the terminal shows only warnings and errors.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also writes to this file from now on; it rotates before it grows large. Throws when it can't be opened.
void OpenFile(const std::string& path);

/// Hands every line to `reader` in place of the terminal, until called with none. For tests and tools.
void Divert(std::function<void(Level, std::string_view)> reader);

} // namespace Log

/// Runs `action`. An exception ends only that action and is logged as an error of `what`.
template <class Action>
void Guarded(const char* what, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("{} failed: {}", what, error.what());
    }
}
