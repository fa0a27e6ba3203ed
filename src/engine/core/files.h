// Whole files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Nothing when the file can't be opened.
std::optional<std::string> ReadFile(const std::string& path);

/// Makes the folders on the way. Throws an error that names the file.
void WriteFile(const std::string& path, std::string_view content);
