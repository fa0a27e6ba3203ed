/*
 * Runs an engine inside each test, steps it by hand and gathers what it logs, so that errors
 * nobody took fail the test at its end. Restarts build a new Runtime from the same options, with
 * the date moved on, and the data folder carries the save between them.
 */
#include "support/engine_test.h"

#include "engine/core/time.h"

#include <cmath>
#include <filesystem>

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "ardentia-XXXXXX") {
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

EngineTest::EngineTest() {
    // Diverted before the runtime starts, so that errors during its start are caught too.
    Log::Divert([this](Log::Level level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == Log::Level::Error)
            logErrors.emplace_back(line);
    });
    runtime.emplace(options);
}

EngineTest::~EngineTest() {
    // The runtime goes first, while its last lines can still be gathered; the log must then let go
    // of this object.
    runtime.reset();
    Log::Divert(nullptr);
    EXPECT_THAT(logErrors, testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::Step(int steps) {
    for (int i = 0; i < steps; ++i)
        runtime->Step();
}

void EngineTest::Run(float seconds) {
    Step(int(std::lround(seconds * Time::StepsPerSecond)));
}

void EngineTest::UseDataFolder() {
    runtime.reset();
    options.dataFolder = dataFolder.emplace().Path();
    runtime.emplace(options);
}

void EngineTest::Restart(TimeSpan away) {
    options.date = Calendar::Now() + away;
    runtime->SetPaused(true);
    runtime.emplace(options);
}

void EngineTest::KillAndRestart(TimeSpan away) {
    namespace fs = std::filesystem;
    options.date = Calendar::Now() + away;
    // Copied before the runtime is torn down and put back afterwards, so nothing written during
    // the teardown survives.
    const TempFolder committed;
    fs::copy(options.dataFolder, committed.Path(), fs::copy_options::recursive);
    runtime.reset();
    fs::remove_all(options.dataFolder);
    fs::copy(committed.Path(), options.dataFolder, fs::copy_options::recursive);
    runtime.emplace(options);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(logErrors, {});
}

int EngineTest::TimesLogged(std::string_view text) const {
    return int(std::count_if(logLines.begin(), logLines.end(),
                             [&](const auto& line) { return line.find(text) != line.npos; }));
}
