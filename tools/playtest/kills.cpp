#include "playtest/kills.h"

#include "engine/core/calendar.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "playtest/ledger.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

/// The entries whose changes the ledger counts. A commit that also writes another entry, such as a slot of the market
/// marked sold or a claimed day, carries state that may be what was paid for.
const std::set<std::string> Holdings{"_playerData", "Inventory", "BackupData", "shipData", "droneData"};

bool OnlyHoldings(const Ledger& ledger) {
    return std::ranges::all_of(ledger.changed, [](const std::string& key) { return Holdings.contains(key); });
}

std::vector<Ledger> ReadJournal(const std::string& path) {
    std::vector<Ledger> ledgers;
    std::istringstream lines(ReadFile(path).value_or(""));
    for (std::string line; std::getline(lines, line);)
        ledgers.push_back(Ledger::Parse(line));
    return ledgers;
}

/// The last lines of a file, for a game that ended by itself.
std::string Tail(const std::string& path) {
    const std::string text = ReadFile(path).value_or("");
    return text.substr(text.size() > 600 ? text.size() - 600 : 0);
}

class Killer {
public:
    explicit Killer(const KillOptions& options)
        : options(options), random(options.seed), folder(options.folder.empty() ? MakeFolder() : options.folder) {
        fs::create_directories(folder);
        ticks = DateTime(2025, 3, 12, 12, 0, 0, DateTimeKind::Local).Ticks();
    }
    ~Killer() {
        if (options.folder.empty() && figures.faults.empty()) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    }

    KillFigures Play() {
        for (int round = 0; round < options.count; ++round) {
            const std::string journal = fmt::format("{}/journal-{:03}.txt", folder, round);
            const std::string log = fmt::format("{}/game-{:03}.log", folder, round);
            // The first second or so goes into loading the content; most kills fall into the shopping after it.
            const float seconds = random.Range(0, 8) == 0 ? random.Range(0.05f, 1.5f) : random.Range(1.5f, 7.0f);
            if (!RunAndKill(round, journal, log, seconds))
                figures.faults.push_back(fmt::format("round {}: the game ended by itself:\n{}", round, Tail(log)));
            Check(round, ReadJournal(journal));
        }
        if (!figures.faults.empty())
            figures.kept = folder;
        return figures;
    }

private:
    static std::string MakeFolder() {
        std::string made = fs::temp_directory_path() / "ardentia-kills-XXXXXX";
        if (!mkdtemp(made.data()))
            throw std::system_error(errno, std::generic_category(), made);
        return made;
    }

    /// False when the game ended before it could be killed.
    bool RunAndKill(int round, const std::string& journal, const std::string& log, float seconds) {
        const std::string seed = std::to_string(options.seed * 1000 + std::uint64_t(round));
        const std::string start = std::to_string(ticks);
        const std::string data = folder + "/data";
        const pid_t game = fork();
        if (game < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        if (game == 0) {
            const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            execl("/proc/self/exe", "playtest", "shop", "--data-dir", data.c_str(), "--journal", journal.c_str(),
                  "--seed", seed.c_str(), "--ticks", start.c_str(), "--minutes", "600", nullptr);
            _exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(game, &status, WNOHANG) == game)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        ++figures.kills;
        return true;
    }

    void Check(int round, const std::vector<Ledger>& journal) {
        if (journal.empty())
            return;
        // What the save held when the last game was killed: its last commit, or the one before when the kill fell
        // into the writing of the last.
        ++figures.loads;
        const Ledger& loaded = journal.front();
        if (!committed.empty() &&
            !std::ranges::any_of(committed, [&](const Ledger& ledger) { return Compare(ledger, loaded).Empty(); }))
            figures.faults.push_back(fmt::format("round {}: the restart loaded what no commit held: {}", round,
                                                 Compare(committed.back(), loaded).Describe()));

        for (std::size_t i = 1; i < journal.size(); ++i) {
            ++figures.commits;
            CheckCommit(round, journal[i - 1], journal[i]);
        }
        committed.assign(journal.end() - std::min<std::ptrdiff_t>(2, std::ssize(journal)), journal.end());
        ticks = journal.back().ticks;
    }

    void CheckCommit(int round, const Ledger& before, const Ledger& after) {
        const LedgerChange change = Compare(before, after);
        if (change.Empty() || !OnlyHoldings(after))
            return;
        const bool paysOnly = change.gained.empty(), gainsOnly = change.paid.empty();
        if (!paysOnly && !gainsOnly)
            return;
        for (const Exception& exception : Exceptions)
            if (exception.paying == paysOnly && exception.Covers(change, after)) {
                ++figures.meant[std::string(exception.name)];
                return;
            }
        figures.faults.push_back(fmt::format("round {}, step {} on {} (writing {}): {}: {}", round, after.step,
                                             after.scene, fmt::join(after.changed, ", "),
                                             paysOnly ? "a payment without its goods" : "goods without their payment",
                                             change.Describe()));
    }

    /// A commit that only pays, or only brings, and is meant to.
    struct Exception {
        std::string_view name;
        bool paying;
        /// Each change begins so.
        std::vector<std::string_view> changes;
        /// Empty for any.
        std::string_view scene;

        bool Covers(const LedgerChange& change, const Ledger& after) const {
            return (scene.empty() || after.scene == scene) &&
                   std::ranges::all_of(paying ? change.paid : change.gained, [&](const std::string& one) {
                       return std::ranges::any_of(changes,
                                                  [&](std::string_view start) { return one.starts_with(start); });
                   });
        }
    };
    static inline const std::vector<Exception> Exceptions{
        // A battle takes its fuel as it starts, and a Halloween run its candy; both are lost with the run.
        {.name = "battle-fuel", .paying = true, .changes = {"fuel -"}},
        {.name = "halloween-candy", .paying = true, .changes = {"candies -1"}},
        // Start items and bombs are spent in the battle, and so are gems for a revival or a boss skipped.
        {.name = "items-used", .paying = true, .changes = {"item"}, .scene = "InGameScene"},
        {.name = "battle-gems", .paying = true, .changes = {"gems -"}, .scene = "InGameScene"},
        // Fuel refills with time; a battle earns what it earns.
        {.name = "fuel-refill", .paying = false, .changes = {"fuel +"}},
        {.name = "battle-earnings",
         .paying = false,
         .changes = {"gold +", "gems +", "item", "pumpkin", "chest", "endless"},
         .scene = "InGameScene"},
        // Crafts that the campaign's progress unlocks.
        {.name = "crafts-unlocked", .paying = false, .changes = {"ship", "drone"}},
        // The Halloween page's free candy, offered once ever and once on each start of a day whose login reward waits.
        {.name = "free-candy", .paying = false, .changes = {"candies +3"}},
    };

    const KillOptions& options;
    RandomSource random;
    std::string folder;
    std::int64_t ticks = 0;
    std::vector<Ledger> committed;
    KillFigures figures;
};

} // namespace

KillFigures PlayKills(const KillOptions& options) {
    return Killer(options).Play();
}
