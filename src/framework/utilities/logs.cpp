/*
 * Passes messages to the engine's log, with the context's path in brackets if given.
 */
#include "framework/utilities/logs.h"

#include "engine/scene/scene_object.h"

void Logs::Write(Level level, std::string_view message, Context context) {
    ::Log::Write(level, context ? fmt::format("{} ({})", message, context->Path()) : std::string(message));
}
