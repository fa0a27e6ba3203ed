// Kills a shopping game (`playtest shop`, a process of its own) at random moments with SIGKILL, starts it again on the
// same save each time, and reads the journals that it keeps: each restart must load what the last commits held, and no
// commit may pay without its goods or bring goods without their payment, apart from those that are meant to, such as
// the fuel that a battle takes as it starts and loses with the run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct KillOptions {
    int count = 200;
    std::uint64_t seed = 1;
    /// Where the save, the journals and the games' logs are kept; a folder that is removed afterwards when empty.
    std::string folder;
};

struct KillFigures {
    int kills = 0, loads = 0, commits = 0;
    /// Commits that pay without goods, or bring goods without payment, on purpose, by kind.
    std::map<std::string, int> meant;
    std::vector<std::string> faults;
    /// Where the save, the journals and the games' logs are kept after a fault.
    std::string kept;
};

KillFigures PlayKills(const KillOptions& options);
