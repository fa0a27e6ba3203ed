/*
 * Reads and writes whole files in binary mode, so line endings pass through unchanged.
 */
#include "engine/core/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::optional<std::string> ReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteFile(const std::string& path, std::string_view content) {
    std::error_code reportedBelow;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBelow);
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out errors that would otherwise surface when the destructor closes the
    // file, where nobody could see them.
    if (!file.write(content.data(), std::streamsize(content.size())).flush())
        throw std::system_error(errno, std::generic_category(), "Can't write " + path);
}
