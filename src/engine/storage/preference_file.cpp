/*
 * Stores preferences as rows of one SQLite table. The constructor opens the file, checks it before
 * setting up the table, and reads all rows into `values`; Write then saves a set of changed keys
 * in one transaction. SQL runs through Statement or Execute, and both pass their results to Check,
 * which turns failures into exceptions.
 */
#include "engine/storage/preference_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>

// Owns one prepared statement. Each Bind fills the next `?` from the left and returns the
// statement, so that calls can be chained up to Step. It refers to the file and must not outlive
// it.
class PreferenceFile::Statement {
public:
    Statement(const PreferenceFile& file, const char* sql) : file(file) {
        // If this throws, the destructor doesn't run, but SQLite has then left `statement` null
        // and there is nothing to free.
        file.Check(sqlite3_prepare_v2(file.database.get(), sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    /// Fills the next parameter.
    Statement& Bind(const PreferenceValue& value) {
        // SQLite counts parameters from 1, so the increment comes first.
        ++bound;
        // SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive the call.
        if (const auto* text = std::get_if<std::string>(&value))
            file.Check(sqlite3_bind_text(statement, bound, text->data(), int(text->size()), SQLITE_TRANSIENT));
        else if (const auto* real = std::get_if<float>(&value))
            file.Check(sqlite3_bind_double(statement, bound, *real));
        else
            file.Check(sqlite3_bind_int(statement, bound, std::get<int>(value)));
        return *this;
    }

    /// False when there are no more rows.
    bool Step() {
        const int result = sqlite3_step(statement);
        file.Check(result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        // Read as bytes with a length, so a zero byte inside the text doesn't cut it short. A null
        // pointer comes with length 0 and gives an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return {bytes, bytes + sqlite3_column_bytes(statement, column)};
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(statement, column);
        case SQLITE_FLOAT:
            // Bind widened the float to a double without loss, so the same float comes back.
            return float(sqlite3_column_double(statement, column));
        case SQLITE_NULL: // What SQLite makes of a NaN.
            return NAN;
        default:
            return Text(column);
        }
    }

private:
    const PreferenceFile& file;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

PreferenceFile::PreferenceFile(std::string filePath, PreferenceValues& values) : path(std::move(filePath)) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Taken over before the check, because SQLite can return a handle even when opening fails, and
    // that must be closed too.
    database.reset(opened, sqlite3_close);
    Check(result);
    // SQLite opens a write-protected file for reading without an error. Checking here reports it
    // at once, not at the first save.
    if (sqlite3_db_readonly(opened, "main"))
        Check(SQLITE_READONLY);

    // Closing would otherwise fold the log into a file that turned out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A sound file gives the single row "ok"; otherwise the rows describe the damage.
    if (Statement check(*this, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok")
        Check(SQLITE_CORRUPT);
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    values = ReadAll();
    // Reached only when everything above has succeeded, so a file that failed a check is closed
    // with its log left alone.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferenceFile::Write(const PreferenceKeys& changed, const PreferenceValues& values) {
    try {
        // Takes the write lock at the start, so a busy file fails here and not halfway through the
        // keys.
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            // A changed key that is missing from `values` was removed, so its row goes too.
            // REPLACE serves both new and existing keys.
            if (const auto entry = values.find(key); entry != values.end())
                Statement(*this, "REPLACE INTO preferences VALUES (?, ?)").Bind(key).Bind(entry->second).Step();
            else
                Statement(*this, "DELETE FROM preferences WHERE key = ?").Bind(key).Step();
        }
        Execute("COMMIT");
    } catch (const StorageError&) {
        // Fails harmlessly when the error has already ended the transaction.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

PreferenceValues PreferenceFile::ReadAll() {
    PreferenceValues values;
    for (Statement rows(*this, "SELECT key, value FROM preferences"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    // The statements are fixed, so a plain error means that the table is not what it should be.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedFileError(fmt::format("The save {} is damaged: {}", path, sqlite3_errstr(result)));
    // What remains says nothing against the contents: a full disk, a locked database or a
    // read-only file.
    throw StorageError(fmt::format("Can't write the save {}: {}", path, sqlite3_errstr(result)));
}
