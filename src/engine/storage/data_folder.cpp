/*
 * Picks the data folder, claims it for this run and gives out paths in it. Claim creates the
 * folder, locks a file inside it and records the path last, so Exists and PathOf accept the folder
 * only once it is held. The lock lasts as long as `claimed` keeps the file open.
 */
#include "engine/storage/data_folder.h"

#include "engine/core/per_run.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace {

struct ClaimedFolder {
    std::filesystem::path path;
    // The system drops a lock with its process, so a crash leaves none behind.
    int lockFile = -1;

    ~ClaimedFolder() {
        if (lockFile >= 0)
            close(lockFile);
    }
};
PerRun<ClaimedFolder> claimed;

[[noreturn]] void ThrowUnwritable(const std::string& folder, std::string_view reason) {
    throw StorageError(fmt::format("Can't write to the data folder {}: {}", folder, reason));
}

} // namespace

std::string DataFolder::UserDefault() {
    // An empty or relative value is passed over, and HOME is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "ardentia";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/ardentia";
    throw StorageError("There is no home folder to keep the save in: set HOME or name a data folder");
}

bool DataFolder::Exists() {
    return !claimed->path.empty();
}

std::string DataFolder::PathOf(std::string_view name) {
    if (!Exists())
        throw StorageError(fmt::format("There is no data folder to hold {}", name));
    return claimed->path / name;
}

void DataFolder::Claim(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        ThrowUnwritable(folder, error.message());
    // Creating a folder that already exists is no error, even if it is write-protected.
    if (access(folder.c_str(), W_OK) != 0)
        ThrowUnwritable(folder, std::strerror(errno));

    // O_CLOEXEC keeps a program started by the game from inheriting the lock.
    claimed->lockFile = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // LOCK_NB fails with EWOULDBLOCK instead of waiting for the other holder.
    if (claimed->lockFile < 0 || flock(claimed->lockFile, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw StorageError(fmt::format("Another copy of the game is using the data folder {}", folder));
        ThrowUnwritable(folder, std::strerror(errno));
    }
    // Absolute, so that a later change of working directory doesn't matter.
    claimed->path = std::filesystem::absolute(folder);
}
