// The folder that holds the player's save, settings and log. One run owns it at a time.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A message for the player, which names the folder or the file.
class StorageError : public std::runtime_error {
    using runtime_error::runtime_error;
};

class DataFolder {
public:
    /// "ardentia" in $XDG_DATA_HOME, or else in ~/.local/share. Throws StorageError for a user with no home.
    static std::string UserDefault();

    /// False in a run that keeps everything in memory.
    static bool Exists();
    /// Where a file of this name belongs. Throws StorageError when the run has no folder.
    static std::string PathOf(std::string_view name);

private:
    friend class Runtime;

    /// Makes the folder and holds it until the run ends. Throws StorageError when it can't be written or is in use.
    static void Claim(const std::string& folder);
};
