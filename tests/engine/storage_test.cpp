/*
 * Checks that preferences survive restarts, kills, damage and a full disk. Values are committed by
 * a step, a pause or an orderly shutdown, so a test settles what must be on disk by what it does
 * before the runtime is replaced or killed. The fixture turns to its data folder first and then
 * takes savePath from it.
 */
#include "engine/core/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public EngineTest {
protected:
    StorageTest() {
        UseDataFolder();
        savePath = DataFolder::PathOf("save.db");
    }

    std::string savePath;
};

TEST_F(StorageTest, KeepsValuesAndDeletionsAcrossRuns) {
    // The explicit length carries the zero byte into the string; the quote and dashes would upset
    // a statement pasted together as text.
    const std::string text("星'; --\0end", 11);
    Preferences::SetString("text", text);
    Preferences::SetString("empty", "");
    Preferences::SetInt("int", INT32_MIN);
    Preferences::SetFloat("float", 2);
    Preferences::SetInt("gone", 1);
    Step();
    // The key is already committed by the step, so the deletion itself has to reach the disk, with
    // only the shutdown to write it.
    Preferences::DeleteKey("gone");
    runtime.emplace(options);

    EXPECT_THAT(Preferences::Keys(), ElementsAre("empty", "float", "int", "text"));
    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    // A value of another type counts as missing and is not converted.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
}

TEST_F(StorageTest, CommitsAfterAStepAndAfterAPause) {
    Preferences::SetInt("stepped", 1);
    Step();
    Preferences::SetInt("lost", 1);
    KillAndRestart();
    Preferences::SetInt("paused", 1);
    runtime->SetPaused(true);
    KillAndRestart();
    EXPECT_THAT(Preferences::Keys(), ElementsAre("paused", "stepped"));
}

TEST_F(StorageTest, NamesAFolderThatCannotBeWritten) {
    options.dataFolder = savePath + "/below a file";
    EXPECT_THAT([&] { runtime.emplace(options); }, ThrowsMessage<StorageError>(HasSubstr(options.dataFolder)));
}

TEST_F(StorageTest, RefusesASecondCopy) {
    const auto startAnother = [&] {
        try {
            const Runtime second(options);
        } catch (const StorageError& error) {
            std::fputs(error.what(), stderr);
            // This runs in a child process whose stderr is matched; _exit leaves without running
            // the destructors and exit handlers it inherited.
            _exit(1);
        }
    };
    EXPECT_EXIT(startAnother(), testing::ExitedWithCode(1), "Another copy .*" + options.dataFolder);
}

TEST_F(StorageTest, SetsEachDamagedSaveAsideUntouched) {
    for (int i = 0; i < 200; ++i)
        Preferences::SetString(std::to_string(i), std::string(100, 'x'));
    // Closed first so that the file is complete; the 200 values make it long enough for the damage
    // at byte 8192.
    runtime.reset();
    const std::string sound = ReadFile(savePath).value();
    const std::string damaged[] = {"This is no database, though long enough to be taken for one.",
                                   sound.substr(0, sound.size() / 2), std::string(sound).replace(8192, 64, 64, '\xff')};

    for (const std::string& content : damaged) {
        WriteFile(savePath, content);
        runtime.emplace(options);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside as " + savePath + ".damaged-")));
        EXPECT_TRUE(Preferences::Keys().empty());
        Preferences::SetInt("new", 1);
        Restart();
        EXPECT_EQ(Preferences::GetInt("new"), 1);
        runtime.reset();
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", savePath, i + 1)) == damaged[i]) << i;
}

TEST_F(StorageTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    const auto buyOnAFullDisk = [&] {
        const FullDisk full;
        Preferences::SetInt("gold", 0);
        Preferences::SetString("ship", std::string(200'000, 's'));
        // Five steps on the full disk, yet one error is expected. The gold shares a commit with
        // the ship, so it too stays at 100.
        Step(5);
    };
    Preferences::SetInt("gold", 100);
    Step();

    buyOnAFullDisk();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(savePath)));
    KillAndRestart();
    EXPECT_EQ(Preferences::GetInt("gold"), 100);
    EXPECT_FALSE(Preferences::HasKey("ship"));

    buyOnAFullDisk();
    EXPECT_EQ(TakeErrors().size(), 1);
    // With the disk free again, the pending values go out without being set anew.
    Step();
    KillAndRestart();
    EXPECT_EQ(Preferences::GetInt("gold"), 0);
    EXPECT_TRUE(Preferences::HasKey("ship"));
}

TEST_F(StorageTest, AKilledWriterLeavesEachCommitWhollyOldOrWhollyNew) {
    constexpr int Records = 12;
    const auto record = [](int generation) { return std::string(5000, 'x') + std::to_string(generation); };
    const auto writeNext = [&] {
        const int generation = Preferences::GetInt("generation") + 1;
        for (int i = 0; i < Records; ++i)
            Preferences::SetString(std::to_string(i), record(generation));
        Preferences::SetInt("generation", generation);
        Step();
    };
    writeNext();

    // The first kills fall into the opening of the store, the later ones into commits and checkpoints.
    int generation = 1;
    for (int round = 0; round < 40 || generation < 100; ++round) {
        ASSERT_LT(round, 400) << "The writer makes no progress";
        // Closed before the fork, since the folder admits one copy at a time and the writer opens
        // its own.
        runtime.reset();
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            for (runtime.emplace(options);;)
                writeNext();
        // Moves the kill from no delay at all to about 53 ms in round 39.
        usleep(round * 1370);
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that its hold on the folder is gone too.
        waitpid(writer, nullptr, 0);

        runtime.emplace(options);
        // The commit found may be newer than the last one seen but not older, and all twelve
        // records must belong to its generation.
        ASSERT_GE(Preferences::GetInt("generation"), generation);
        generation = Preferences::GetInt("generation");
        for (int i = 0; i < Records; ++i)
            ASSERT_TRUE(Preferences::GetString(std::to_string(i)) == record(generation)) << "round " << round;
    }
}
