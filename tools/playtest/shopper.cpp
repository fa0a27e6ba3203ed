#include "playtest/shopper.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "playtest/driver.h"
#include "playtest/ledger.h"
#include "playtest/on_screen.h"
#include "playtest/values.h"
#include "ui/pages/ui_manager.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace {

/// Where a shopping trip begins, from the home page.
const std::array Errands{
    "TopBar/Coin", "TopBar/Gem", "MarketTab", "ToTreasurePage", "ToSpinPage",  "ToDailyRewardPage", "MissionTab",
    "CardSlot",    "ToShip",     "ToDrone",   "ToVip",          "ToPackPopup", "ToGiveAwayPopup",   "StorageTab"};

/// Enough of everything that most taps can pay, and cards to feed.
const std::array<std::pair<const char*, const char*>, 14> RichSave{{{"tutorial-done", "1"},
                                                                    {"cleared", "20"},
                                                                    {"gold", "5000000"},
                                                                    {"gems", "500000"},
                                                                    {"fuel", "500"},
                                                                    {"cards", "60"},
                                                                    {"chests:0", "30"},
                                                                    {"chests:1", "30"},
                                                                    {"chests:2", "30"},
                                                                    {"ship-parts:0", "2000"},
                                                                    {"drone-parts:0", "2000"},
                                                                    {"drone", "0"},
                                                                    {"candies", "5000"},
                                                                    {"tickets", "20"}}};

/// Appended with one system call to a line, so that a kill leaves whole lines behind.
class Journal {
public:
    explicit Journal(const std::string& path)
        : file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
        if (file < 0)
            throw Failure("can't write the journal " + path);
    }
    Journal(const Journal&) = delete;
    ~Journal() { close(file); }

    void Add(const Ledger& ledger) {
        const std::string line = ledger.Line() + '\n';
        if (write(file, line.data(), line.size()) != ssize_t(line.size()))
            throw Failure("can't write the journal");
    }

private:
    int file;
};

class Shopper {
public:
    explicit Shopper(const ShopperOptions& options) : options(options), journal(options.journal), random(options.seed) {
        driver.Options.seed = options.seed;
        driver.Options.dataFolder = options.folder;
        if (options.ticks > 0)
            driver.Options.date = DateTime(options.ticks, DateTimeKind::Local);
    }

    /// On what the last run saved. The journal hears of every commit from the first on.
    void Start() {
        driver.Start();
        Watch();
    }

    void Watch() {
        Preferences::WatchCommits([this](const Preferences::KeySet& changed) {
            Ledger ledger = ReadLedger(changed);
            ledger.step = driver.Steps();
            journal.Add(ledger);
        });
    }

    int Play() {
        const bool fresh = !std::filesystem::exists(options.folder + "/save.db");
        driver.Start();
        if (fresh) {
            for (const auto& [name, value] : RichSave)
                SetValue(name, value);
            driver.Start();
        }
        // What it loaded, once the load has been committed.
        journal.Add(ReadLedger());
        Watch();

        int taps = 0;
        while (float(driver.Steps()) < options.minutes * 60 * Time::StepsPerSecond)
            taps += Errand();
        return taps;
    }

private:
    /// A few taps in one place, and back to the home page.
    int Errand() {
        if (Runtime::QuitRequested())
            Start();
        GoHome();
        if (random.Range(0, 20) == 0)
            Calendar::Jump(TimeSpan::FromMinutes(random.Range(1, 60 * 30)));
        const char* errand = Errands[std::size_t(random.Range(0, int(Errands.size())))];
        const std::optional<Vec2> entry = TapPoint(errand);
        fmt::print("{} {}{}\n", driver.Steps(), errand,
                   entry ? "" : " is out of reach on " + Shown() + ": " + WhyNotTappable(errand));
        std::fflush(stdout);
        if (!entry) {
            driver.Run(0.5f);
            return 0;
        }
        driver.Tap(*entry);
        driver.Run(random.Range(0.3f, 1.2f));
        const int taps = random.Range(3, 16);
        for (int tap = 0; tap < taps; ++tap) {
            TapAnyButton();
            driver.Run(random.Range(0.0f, 1.5f));
            if (Scene::Name() != "UIScene")
                FlyOut();
        }
        return taps + 1;
    }

    /// A tap that began a battle: the autopilot flies it to its end, or the back key leaves it.
    void FlyOut() {
        driver.SetAutopilot(true);
        driver.RunUntil([] { return Scene::Name() == "UIScene" && TakesInput(); }, 240);
        driver.SetAutopilot(false);
    }

    /// By the back key, or else, where a page waits for something, such as a claim, by taps at random.
    void GoHome() {
        for (int tries = 0; tries < 40 && !AtHome(); ++tries) {
            driver.RunUntil(TakesInput, 5);
            // The column of packs opens over a shade that a tap closes.
            if (const std::optional<Vec2> shade = TapPoint("Popups/BlackPanel"))
                driver.Tap(*shade);
            else if (tries % 2 == 0)
                driver.PressKey(Key::Back);
            else
                TapAnyButton();
            driver.Run(0.6f);
        }
    }

    void TapAnyButton() {
        const std::vector<Vec2> buttons = ButtonsToTap();
        if (!buttons.empty())
            driver.Tap(buttons[std::size_t(random.Range(0, int(buttons.size())))]);
    }

    static std::string Shown() {
        std::string shown = Scene::Name();
        if (UIManager::Instance)
            for (const PageBase* page : UIManager::Instance->ListPageBase())
                if (page->IsShown())
                    shown += " " + page->Object().Name;
        return shown;
    }

    static bool AtHome() {
        if (!TakesInput() || Scene::Name() != "UIScene")
            return false;
        int shown = 0;
        for (const PageBase* page : UIManager::Instance->ListPageBase())
            shown += page->IsShown();
        // Nothing covers it, such as the column of packs or the question whether to quit.
        return shown == 1 && TapPoint("HomePage/CardSlot");
    }

    const ShopperOptions& options;
    Journal journal;
    Driver driver;
    RandomSource random;
};

} // namespace

int PlayShopper(const ShopperOptions& options) {
    return Shopper(options).Play();
}
