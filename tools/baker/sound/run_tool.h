// Runs one of the packaged programs that make sound.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Starts `command` directly, with no shell between, and returns all that it printed, by way of the file `log`.
/// Throws when it can't be started or fails.
std::string RunTool(std::vector<std::string> command, const std::filesystem::path& log);
