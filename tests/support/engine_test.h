// The fixture of every test that needs a running engine. An error in the log fails the test, unless the test takes it.
#pragma once

#include "engine/core/log.h"
#include "engine/runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int steps = 1);
    /// Real seconds.
    void Run(float seconds);

    /// Starts afresh on a new data folder, so that the save outlasts restarts from here on.
    void UseDataFolder();
    /// Quits and starts again `away` later, with the other `options` as they are now.
    void Restart(TimeSpan away = {});
    /// The same when the process is killed: only what had been committed to the data folder is left.
    void KillAndRestart(TimeSpan away = {});

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// How many lines of any level contain `text`.
    int TimesLogged(std::string_view text) const;

    /// Tests begin on a Wednesday morning.
    RuntimeOptions options{.date = DateTime(2025, 3, 12, 10)};
    std::optional<Runtime> runtime;

private:
    std::optional<TempFolder> dataFolder;
    std::vector<std::string> logLines, logErrors;
};
