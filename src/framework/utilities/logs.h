// The game's front on the log, for messages with the format texts of engine/core/format.h. A context is the object that
// a line is about, and adds its path.
#pragma once

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/namespaces.h"

class SceneObject;

namespace Brantle::Common {

// A static front: the plain methods fix the level and pass on to Write, while the Format ones
// build their text first and then call the plain method of the same level.
class Logs {
public:
    static constexpr bool IsEnable = true;
    static constexpr std::string_view EnableLogsString = "ENABLE_LOGS";

    using Context = const SceneObject*;

    static void Log(std::string_view message, Context context = {}) { Write(Level::Info, message, context); }
    static void LogWarning(std::string_view message, Context context = {}) { Write(Level::Warning, message, context); }
    static void LogError(std::string_view message, Context context = {}) { Write(Level::Error, message, context); }
    // Keeps the text of what() alone; the exception's type does not reach the line.
    static void LogException(const std::exception& error, Context context = {}) { LogError(error.what(), context); }

    static void LogFormat(std::string_view format, const auto&... args) { Log(Format(format, args...)); }
    static void LogWarningFormat(std::string_view format, const auto&... args) { LogWarning(Format(format, args...)); }
    static void LogErrorFormat(std::string_view format, const auto&... args) { LogError(Format(format, args...)); }

    // The context comes first here because the arguments to format take up the end of the list.
    // The type of the first argument chooses the overload.
    static void LogFormat(Context context, std::string_view format, const auto&... args) {
        Log(Format(format, args...), context);
    }
    static void LogWarningFormat(Context context, std::string_view format, const auto&... args) {
        LogWarning(Format(format, args...), context);
    }
    static void LogErrorFormat(Context context, std::string_view format, const auto&... args) {
        LogError(Format(format, args...), context);
    }

private:
    using Level = ::Log::Level;

    // A null context is allowed and leaves the message as it is.
    static void Write(Level level, std::string_view message, Context context);
};

} // namespace Brantle::Common
