/*
 * Finds the baked files beside the program, lists them, reads records from JSON and keeps loaded
 * assets by type and path. The templates in the header ask Cached first, load on a miss and hand
 * the result to Cache; ReadData serves the types that have no loader of their own.
 */
#include "engine/assets/assets.h"

#include "engine/core/files.h"
#include "engine/core/per_run.h"

#include <fmt/core.h>

#include <filesystem>
#include <typeindex>

namespace fs = std::filesystem;

namespace {

// The type is part of the key, so one path can hold assets of different types. The pointers are
// untyped, and Find casts them back by that same type.
PerRun<std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>>>> cache;

std::string DataFile(const std::string& path) {
    return fmt::format("{}/data/{}.json", Assets::Folder(), path);
}

} // namespace

const std::string& Assets::Folder() {
    // Taken from the running program's own path, so the working directory doesn't matter.
    static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

bool Assets::HasData(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(DataFile(path), ignored);
}

std::vector<std::string> Assets::ListData(const std::string& folder) {
    return ListFiles("data", folder, ".json");
}

std::vector<std::string> Assets::ListFiles(std::string_view kind, const std::string& folder,
                                           std::string_view extension) {
    const fs::path base = fs::path(Folder()) / kind;
    std::vector<std::string> paths;
    std::error_code missing;
    // With the error code, a folder that doesn't exist gives an empty list instead of an
    // exception. Paths are relative to `base`, so they keep `folder` in front and can be passed
    // straight to a load.
    for (const auto& entry : fs::recursive_directory_iterator(base / folder, missing))
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().lexically_relative(base).replace_extension());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A stored null reads the same as no entry. That is how Release works, and why an asset that
// wasn't found is looked for again next time.
std::shared_ptr<const void> Assets::Cached(const std::type_info& type, const std::string& path) {
    const auto& ofType = (*cache)[type];
    const auto found = ofType.find(path);
    return found == ofType.end() ? nullptr : found->second;
}

void Assets::Cache(const std::type_info& type, const std::string& path, std::shared_ptr<const void> asset) {
    (*cache)[type][path] = std::move(asset);
}

bool Assets::ReadData(const std::string& path, const Archive::Visit& visit) {
    const std::optional<std::string> text = ReadFile(DataFile(path));
    if (!text)
        return false;
    try {
        Archive::Read(*text, JsonKind::Authored, visit);
    } catch (const ArchiveError& error) {
        // Adds the file to the message, as the archive's error doesn't come with the asset's path.
        throw AssetError(fmt::format("assets/data/{}.json: {}", path, error.what()));
    }
    return true;
}
