/*
 * Loads the game's tables, assets and prefabs one after another and gathers what goes wrong as
 * lines of text, instead of stopping at the first fault. A `Checker` owns a `Driver`, whose
 * constructor sets up the runtime and diverts the log. Assets pass through `Each` and `Try`, which
 * turn both exceptions and logged errors into faults; the checks on order, count and glyphs call
 * `Report` themselves. No game is started and no step is run, so logged errors wait in the driver
 * until `Try` takes them.
 */
#include "playtest/check.h"

#include "battle/flow/endless_mode_controler.h"
#include "battle/game_config.h"
#include "bosses/frame/boss_file.h"
#include "data/check.h"
#include "data/levels/level_data.h"
#include "data/levels/level_service.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/effects/particle_effect.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "playtest/driver.h"
#include "ui/tutorial/tutorial_infor.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class Checker {
public:
    CheckResult Run() {
        for (const TableFault& fault : CheckTables())
            result.faults.push_back(fault.File + ": " + fault.Message);
        Each<Sprite>("");
        Each<SkeletonData>("Skeletons");
        Each<ParticleEffect>("Particles");
        Each<LevelData>("Levels", [](const LevelData& level) { CheckLevel(level, false); });
        Each<LevelData>("Halloween", [](const LevelData& level) { CheckLevel(level, true); });
        CheckEndlessGroups();
        CheckLevelCount();
        CheckBossOrder();
        // Building is the test here, as a prefab's faults may show only when its objects are made.
        // The result is destroyed at once, so that objects don't pile up from one prefab to the
        // next.
        Each<Template>("Prefabs", [](const Template& recipe) { recipe.Build().DestroyImmediate(); });
        Assets::Get<TutorialRegister>("Tutorials");
        CheckGlyphs("assets/data");
        CheckGlyphs("src");
        return result;
    }

private:
    template <class T>
    void Each(const std::string& folder, const std::function<void(const T&)>& check = {}) {
        for (const std::string& path : Assets::List<T>(folder)) {
            // Counted before the load, so that a broken asset is in the total too.
            ++result.assets;
            Try(path, [&] {
                const auto asset = Assets::Get<T>(path);
                if (check)
                    check(*asset);
            });
        }
    }

    // Runs one check so that its failure can't end the others. The log is emptied after an
    // exception as well: one path can yield several faults, and none of its errors is left to be
    // blamed on the next path.
    void Try(const std::string& path, const std::function<void()>& check) {
        try {
            check();
        } catch (const std::exception& error) {
            Report(path, error.what());
        }
        for (const std::string& error : driver.TakeErrors())
            Report(path, error);
    }

    /// Each sector, and the last six levels, must have waves for the endless mode.
    void CheckEndlessGroups() {
        Try("Levels", [] {
            std::vector<WaveData> waves;
            // Both ends count: 60 levels in sectors of 6 would give sectors 0 to 11. The waves are
            // thrown away, since only a failure to build them matters, and the first failure ends
            // the loop.
            for (int sector = 0; sector <= GameConfig::Instance().NumLevelOfGame / LevelsPerSector + 1; ++sector)
                EndlessModeControler::AppendBlock(waves, sector);
        });
    }

    /// A level's index is its file's number, so the count is that of the numbered files without a gap.
    void CheckLevelCount() {
        const std::vector<std::string> paths = Assets::List<LevelData>(Brantle::LevelService::ResourcePath);
        int files = 0;
        const auto has = [&paths](int number) {
            // Padded to two digits, so 7 looks for "Level 07" and 100 for "Level 100".
            const std::string path = fmt::format("{}/Level {:02}", Brantle::LevelService::ResourcePath, number);
            return std::ranges::find(paths, path) != paths.end();
        };
        // Stops at the first gap: with files 1, 2 and 4 the count is 2.
        while (has(files + 1))
            ++files;
        if (const auto fault = GameConfig::Instance().LevelCountFault(files))
            Report("assets/data/GameConfig.json", *fault);
    }

    // A fault that already starts with an asset's path keeps it; others get `path` in front, so
    // that each line begins with its file.
    void Report(const std::string& path, const std::string& fault) {
        result.faults.push_back(fault.starts_with("assets/") ? fault : path + ": " + fault);
    }

    /// Waves find a boss by its place in the folder, so boss n must be the n-th there.
    void CheckBossOrder() {
        const std::vector<std::string> bosses = Template::List("Prefabs/Bosses");
        // Numbers start at 1 and the list at 0. One missing file shifts those behind it: without
        // boss 2, boss 3 stands in its place and is reported, and so are the ones after it.
        for (int number = 1; number <= std::ssize(bosses); ++number)
            if (bosses[number - 1] != BossTemplatePath(number))
                Report(bosses[number - 1], fmt::format("stands where boss {} belongs", number));
    }

    /// What a level refers to beyond the libraries, which its loader has checked. Pumpkins belong to the Halloween
    /// event alone, whose craft is fixed, and whose mode grows its one boss.
    static void CheckLevel(const LevelData& level, bool halloween) {
        constexpr int PumpkinKing = 12;
        if (level.Waves.empty() || level.CombatPower <= 0)
            throw Failure("a level needs waves, and a CombatPower above 0");
        // The first fault thrown ends the check of this level, so a second one shows only when the
        // first is gone.
        for (const WaveData& wave : level.Waves) {
            // Bosses count from 1, so an index equal to the size is still valid: of 12 bosses, 12
            // passes and 13 fails.
            if (wave.WaveType == WaveType::Boss && wave.Boss.BossIndex > std::ssize(Template::List("Prefabs/Bosses")))
                throw Failure(fmt::format("there is no boss {}", wave.Boss.BossIndex));
            if (halloween && wave.WaveType == WaveType::Boss && wave.Boss.BossIndex != PumpkinKing)
                throw Failure(fmt::format("the Halloween event has only boss {}", PumpkinKing));
            const ItemType unwanted = halloween ? ItemType::Ship : ItemType::Halloween;
            if (std::ranges::find(wave.Items.List, unwanted, &ItemWaveData::Type) != wave.Items.List.end())
                throw Failure(halloween ? "the Halloween event drops no ships"
                                        : "only the Halloween event drops pumpkins");
        }
    }

    /// Every character between double quotes, in data and in code, must be in the fonts.
    void CheckGlyphs(const std::string& folder) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / folder)) {
            if (!entry.is_regular_file())
                continue;
            std::string quoted;
            bool inQuotes = false;
            for (const char c : ReadFile(entry.path()).value_or("")) {
                // A quote flips the state and a line break clears it, so an unpaired quote affects
                // no more than its own line.
                inQuotes = c != '\n' && inQuotes != (c == '"');
                // Keeps only bytes with the high bit set. In UTF-8 every byte of a character
                // beyond ASCII has it, so such characters are collected whole, while ASCII ones
                // are left out.
                if (inQuotes && (c & 0x80))
                    quoted += c;
            }
            if (const std::string missing = MissingGlyphs(Font::Body, quoted); !missing.empty())
                Report(entry.path().lexically_relative(SOURCE_FOLDER), "the fonts lack " + missing);
        }
    }

    // Must live as long as the checks, which load through its runtime and read their errors from
    // it.
    Driver driver;
    CheckResult result;
};

} // namespace

CheckResult CheckContent() {
    return Checker().Run();
}
