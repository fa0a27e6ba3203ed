/*
 * Sends each line to the log file, if one is open, and then to either the diverted reader or the
 * terminal. One mutex guards both targets and is held during the whole write.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <mutex>

namespace Log {
namespace {

constexpr std::size_t MaxFileBytes = 2 << 20;

// Recursive, because the reader is called under the lock and may log something itself.
std::recursive_mutex mutex;
std::unique_ptr<spdlog::logger> file;
std::function<void(Level, std::string_view)> diverted;

} // namespace

void Write(Level level, std::string_view message) {
    constexpr spdlog::level::level_enum FileLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::scoped_lock lock(mutex);
    if (file)
        file->log(FileLevels[int(level)], message);
    if (diverted)
        diverted(level, message);
    else if (level != Level::Info)
        std::fputs(fmt::format("{}: {}\n", level == Level::Error ? "error" : "warning", message).c_str(), stderr);
}

void OpenFile(const std::string& path) {
    const std::scoped_lock lock(mutex);
    // The sink does no locking of its own and relies on the mutex. It is made before `file` is
    // replaced, so if opening throws, the previous log stays in use.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MaxFileBytes, 1);
    file = std::make_unique<spdlog::logger>("game", std::move(sink));
    file->set_pattern("%Y-%m-%d %T.%e %l: %v");
    // Info lines may stay buffered until a warning or an error follows.
    file->flush_on(spdlog::level::warn);
}

void Divert(std::function<void(Level, std::string_view)> reader) {
    const std::scoped_lock lock(mutex);
    diverted = std::move(reader);
}

} // namespace Log
