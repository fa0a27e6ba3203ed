// Plays a script: one command to a line, as docs/playtest.md describes.
#pragma once

#include <cstdint>
#include <string>

struct ScriptOptions {
    /// Where screenshots go. Without a folder they are drawn and thrown away.
    std::string screenshotFolder;
    /// The screen's size at the start, in pixels.
    int width = 540, height = 960;
};

struct ScriptFigures {
    int commands = 0, screenshots = 0;
    std::int64_t steps = 0;
};

/// On a fresh save. Throws a Failure that names the file and the line.
void PlayScript(const std::string& file, const ScriptOptions& options, ScriptFigures& figures);
