// The whole campaign from a fresh save, played by taps on what the screen shows, the autopilot in battle, and a clock
// that moves on only as a player's does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CampaignOptions {
    std::uint64_t seed = 1;
    /// Flies with an autopilot that holds still, which should not get far.
    bool still = false;
    /// Flies with one that sweeps from side to side and neither aims nor dodges, as a careless beginner does.
    bool sweep = false;
    /// Flies with one that reacts, steers and judges no better than a person.
    bool human = false;
    /// The last level to clear.
    int to = 78;
    /// More tries at one level than this, and it gives up.
    int attempts = 8;
};

/// One battle of the campaign.
struct Battle {
    int level = 0, attempt = 0;
    bool won = false;
    /// The player's before it started, and the level's as it states it.
    int power = 0, levelPower = 0;
    /// Of game time, from the first step of the battle to its result.
    float seconds = 0;
    /// Of those, while a boss was fighting.
    float bossSeconds = 0;
    /// One hit kills, so the aircraft's HP are its lives: the one it starts with and the revivals that it could still
    /// pay for. 0 for a lost battle.
    int livesLeft = 0;
    /// The share of the battle's steps in which the autopilot had to dodge, in percent.
    int dodging = 0;
    /// The share of the level that it got through, from its result.
    int percent = 0;
    /// For each time the aircraft was shot down, what hit it and in which wave: "bullet@3".
    std::vector<std::string> deaths;
};

struct CampaignFigures {
    std::vector<Battle> battles;
    int cleared = 0;
    /// Levels of the first sector that took more than one try.
    int firstSectorReplays = 0;
    int mostAttempts = 0;
    /// Coins earned and spent in each sector that it played, counting each sector from its first battle.
    std::vector<std::int64_t> coinsEarned, coinsSpent;
    int finalPower = 0, finalGems = 0;
    /// The equipped craft at the end: "index:level/rank+parts".
    std::string ship, drone;
    /// What it did between battles.
    int claims = 0, logins = 0, chestsOpened = 0, spins = 0, evolutions = 0, partsBought = 0, equips = 0, feeds = 0,
        fuelWaits = 0;
    double gameHours = 0;
    /// What stopped it, empty when it got to the end.
    std::string failure;
};

/// Prints a line for each battle through `print` as it ends.
CampaignFigures PlayCampaign(const CampaignOptions& options, const std::function<void(const Battle&)>& print);
