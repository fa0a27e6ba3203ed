// The preferences on disk: one table of an SQLite database with a write-ahead log.
#pragma once

#include "engine/storage/data_folder.h"

#include <map>
#include <memory>
#include <set>
#include <variant>

struct sqlite3;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// The content is at fault, rather than the disk or the permissions.
class DamagedFileError : public StorageError {
    using StorageError::StorageError;
};

/// Everything here throws StorageError.
class PreferenceFile {
public:
    /// Checks the whole file and reads it into `values`. A damaged file is left as it was found.
    PreferenceFile(std::string path, PreferenceValues& values);

    /// One synced transaction. A changed key that `values` lacks is deleted.
    void Write(const PreferenceKeys& changed, const PreferenceValues& values);

private:
    class Statement;

    PreferenceValues ReadAll();
    void Execute(const char* sql);
    void Check(int result) const;

    std::string path;
    std::shared_ptr<sqlite3> database;
};
