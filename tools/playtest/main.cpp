// The real game without a window, for testing, looking and measuring. docs/playtest.md describes its modes.
#include "playtest/campaign.h"
#include "playtest/check.h"
#include "playtest/gallery.h"
#include "playtest/kills.h"
#include "playtest/monkey.h"
#include "playtest/shopper.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <fmt/ranges.h>

namespace {

/// Runs one piece of work, and prints why if it fails.
template <class Work>
bool Succeeds(Work work) {
    // Turns an exception into a result, so that the caller can still print its summary and choose
    // the exit status. What isn't derived from std::exception passes through.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return false;
    }
}

// Guards the scripts one by one, so that a failed one doesn't keep the next from running. They
// share the figures, which therefore add up: three scripts of which one fails print scripts=3
// failed=1 and the commands of all three. The exit status is 1 after a failure and 0 otherwise.
int Run(const std::vector<std::string>& scripts, const ScriptOptions& options) {
    ScriptFigures figures;
    int failed = 0;
    for (const std::string& script : scripts)
        failed += !Succeeds([&] { PlayScript(script, options, figures); });
    fmt::print("scripts={} failed={} commands={} steps={}\n", scripts.size(), failed, figures.commands, figures.steps);
    return failed > 0;
}

int Check() {
    CheckResult result;
    // When CheckContent throws, the assignment never happens and the result stays as it was made,
    // without the faults found until then.
    const bool ran = Succeeds([&] { result = CheckContent(); });
    for (const std::string& fault : result.faults)
        fmt::print(stderr, "{}\n", fault);
    // A check that threw counts as one more fault, so the summary doesn't say faults=0 when the
    // exit status is 1.
    fmt::print("assets={} faults={}\n", result.assets, result.faults.size() + !ran);
    return !ran || !result.faults.empty();
}

// The figures are filled through a reference, so pictures counted before a failure still show in
// the summary.
int Gallery(const ScriptOptions& options, const std::string& filter) {
    ScriptFigures figures;
    const bool made = Succeeds([&] { WriteGallery(options, filter, figures); });
    fmt::print("pictures={} failed={}\n", figures.screenshots, int(!made));
    return !made;
}

int Monkey(std::uint64_t seed, float minutes, int cleared, bool human) {
    MonkeyFigures figures;
    // The figures are assigned when PlayMonkey returns. After a failure they keep their initial
    // zeros, and the seed and the reason on stderr are what is left to go by.
    const bool clean = Succeeds([&] { figures = PlayMonkey(seed, minutes, cleared, human); });
    fmt::print("seed={} actions={} screens={} failed={}\npages={}\n", seed, figures.actions, figures.screens,
               int(!clean), fmt::join(figures.pages, ","));
    return !clean;
}

// Prints a line for a battle as PlayCampaign hands it over, and the totals at the end. A failure
// is read from the figures rather than caught, so the totals reached by then are still printed
// after it.
int Campaign(const CampaignOptions& options) {
    const auto print = [](const Battle& battle) {
        // The ratio sets the player's power against the level's: 150 against 200 prints
        // ratio=0.75. Both are cast first, as a division of whole numbers would lose the fraction.
        // A battle without deaths prints a dash, so that the field isn't blank.
        fmt::print("level={} attempt={} {} power={} level-power={} ratio={:.2f} seconds={:.0f} boss-seconds={:.0f} "
                   "dodging={}% lives={} percent={} deaths={}\n",
                   battle.level, battle.attempt, battle.won ? "won" : "lost", battle.power, battle.levelPower,
                   float(battle.power) / float(battle.levelPower), battle.seconds, battle.bossSeconds, battle.dodging,
                   battle.livesLeft, battle.percent,
                   battle.deaths.empty() ? "-" : fmt::format("{}", fmt::join(battle.deaths, ",")));
        // Output to a pipe or a file is buffered in blocks, and without the flush the battles
        // would show up late or be lost in a crash.
        std::fflush(stdout);
    };
    const CampaignFigures figures = PlayCampaign(options, print);
    if (!figures.failure.empty())
        fmt::print(stderr, "{}\n", figures.failure);
    // Sectors are printed from 1. The size of coinsEarned bounds the loop, so coinsSpent must be
    // at least as long.
    for (std::size_t sector = 0; sector < figures.coinsEarned.size(); ++sector)
        fmt::print("sector={} coins-earned={} coins-spent={}\n", sector + 1, figures.coinsEarned[sector],
                   figures.coinsSpent[sector]);
    // Stopping short is a failure even when no reason is given: with a target of 78, 40 cleared
    // levels give failed=1.
    const bool failed = !figures.failure.empty() || figures.cleared < options.to;
    fmt::print(
        "claims={} logins={} chests={} spins={} evolutions={} parts-bought={} equips={} feeds={} fuel-waits={} gems={} "
        "ship={} drone={}\n",
        figures.claims, figures.logins, figures.chestsOpened, figures.spins, figures.evolutions, figures.partsBought,
        figures.equips, figures.feeds, figures.fuelWaits, figures.finalGems, figures.ship, figures.drone);
    fmt::print("seed={} cleared={} battles={} first-sector-replays={} most-attempts={} power={} game-hours={:.1f} "
               "failed={}\n",
               options.seed, figures.cleared, figures.battles.size(), figures.firstSectorReplays, figures.mostAttempts,
               figures.finalPower, figures.gameHours, int(failed));
    return failed;
}

int Shop(const ShopperOptions& options) {
    int taps = 0;
    // The number of taps is known when PlayShopper returns, so a failed run prints taps=0.
    const bool clean = Succeeds([&] { taps = PlayShopper(options); });
    fmt::print("taps={} failed={}\n", taps, int(!clean));
    return !clean;
}

// Faults decide the exit status, while commits that are uneven on purpose are merely listed by
// kind, such as "fuel:3".
int Kill(const KillOptions& options) {
    KillFigures figures;
    const bool ran = Succeeds([&] { figures = PlayKills(options); });
    for (const std::string& fault : figures.faults)
        fmt::print(stderr, "{}\n", fault);
    if (!figures.kept.empty())
        fmt::print(stderr, "The save, the journals and the games' logs are kept in {}\n", figures.kept);
    std::vector<std::string> meant;
    for (const auto& [kind, count] : figures.meant)
        meant.push_back(fmt::format("{}:{}", kind, count));
    // A run that threw adds one to the faults, as in Check, so that it can't pass for a run
    // without any.
    fmt::print("kills={} loads={} commits={} faults={} meant={}\n", figures.kills, figures.loads, figures.commits,
               figures.faults.size() + !ran, fmt::join(meant, ","));
    return !ran || !figures.faults.empty();
}

} // namespace

// Sets up one subcommand for each mode, lets CLI11 fill the variables, and passes them to the
// function for the mode that was chosen. The variables must outlive the parsing, because CLI11
// writes to them by reference, and the values they start with are the defaults for options left
// out.
int main(int argc, char** argv) {
    CLI::App app("Plays Ardentia without a window.");
    // Exactly one mode must be named, which the choice at the end relies on.
    app.require_subcommand(1);

    ScriptOptions options;
    std::vector<std::string> scripts;
    std::string filter;
    auto* run = app.add_subcommand("run", "Play scripts, each on a fresh save");
    run->add_option("SCRIPT", scripts)->required();
    run->add_option("--screenshots", options.screenshotFolder, "Keep screenshots, also of a failure, in this folder");
    auto* check = app.add_subcommand("check", "Load all content and report what is broken");
    auto* gallery = app.add_subcommand("gallery", "Write a picture of every page, craft and enemy");
    gallery->add_option("DIR", options.screenshotFolder)->required();
    gallery->add_option("--only", filter, "Only the sheets and scripts whose name contains this");
    // Both modes write to the same options, which can't clash because a single mode runs. The
    // ranges include both of their ends.
    for (auto* mode : {run, gallery}) {
        mode->add_option("--width", options.width, "Of the screen, in pixels")->check(CLI::Range(120, 4096));
        mode->add_option("--height", options.height)->check(CLI::Range(160, 4096));
    }
    std::uint64_t seed = 1;
    float minutes = 30;
    auto* monkey = app.add_subcommand("monkey", "Tap, drag, pause and restart at random");
    monkey->add_option("--seed", seed);
    monkey->add_option("--minutes", minutes, "Of game time");
    int cleared = 0;
    monkey->add_option("--cleared", cleared, "Starts from a save that has cleared this many levels");
    bool humanMonkey = false;
    monkey->add_flag("--human", humanMonkey, "Fly, when it flies, as a person does");
    CampaignOptions campaign;
    auto* campaignMode = app.add_subcommand("campaign", "Play the whole campaign from a fresh save by taps");
    campaignMode->add_option("--seed", campaign.seed);
    campaignMode->add_flag("--still", campaign.still, "Fly with an autopilot that never moves");
    campaignMode->add_flag("--sweep", campaign.sweep, "Fly with one that sweeps from side to side without looking");
    campaignMode->add_flag("--human", campaign.human, "Fly with one that reacts, steers and judges as a person does");
    campaignMode->add_option("--to", campaign.to, "The last level to clear")->check(CLI::Range(1, 78));
    campaignMode->add_option("--attempts", campaign.attempts, "At one level, before it gives up");
    ShopperOptions shopper;
    auto* shop = app.add_subcommand("shop", "Shop at random on a save that outlasts the run, with a journal of it");
    shop->add_option("--data-dir", shopper.folder)->required();
    shop->add_option("--journal", shopper.journal)->required();
    shop->add_option("--seed", shopper.seed);
    shop->add_option("--ticks", shopper.ticks, "Of the calendar at the start");
    shop->add_option("--minutes", shopper.minutes, "Of game time");
    KillOptions killing;
    auto* kills = app.add_subcommand("kills", "Kill a shopping game at random moments, and check each restart");
    kills->add_option("--count", killing.count, "Of kills");
    kills->add_option("--seed", killing.seed);
    kills->add_option("--keep", killing.folder, "Keep the save, the journals and the logs in this folder");
    // The macro returns from main by itself for a wrong argument or a request for help, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    // A subcommand converts to true when it was named on the command line.
    if (*campaignMode)
        return Campaign(campaign);
    if (*shop)
        return Shop(shopper);
    if (*kills)
        return Kill(killing);
    if (*run)
        return Run(scripts, options);
    if (*monkey)
        return Monkey(seed, minutes, cleared, humanMonkey);
    // With the other five ruled out, the mode is either check or gallery. A mode added later needs
    // its own test above this line, or it would end up in the gallery.
    return *check ? Check() : Gallery(options, filter);
}
