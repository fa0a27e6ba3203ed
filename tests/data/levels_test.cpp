/*
 * Turns short pieces of authored JSON into waves, checks which cells and enemies their flights
 * get, and checks which waves are refused while they are parsed. The level service is tested on
 * the game's own levels: the log shows how often a level was read, and a comparison of references
 * shows that the same one is handed out again.
 */
#include "data/levels/level_service.h"
#include "data/levels/wave_file.h"
#include "data/tutorial_state.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using LevelsTest = EngineTest;

// Adds the outer braces, so a test writes only the fields it is about. Authored text may hold no
// unknown keys, which the NoDam case below relies on.
WaveData Wave(const std::string& fields) {
    return FromJson<WaveData>("{" + fields + "}", JsonKind::Authored);
}

TEST_F(LevelsTest, AMirroredFlightSplitsItsGroupIntoTwoHalvesThatArriveAlike) {
    // Cells are {row, column}. Group "a" fills columns 0, 1, 5 and 6 of row 1; its right half is
    // listed from the outside in, so that 6 pairs with 0 and 5 with 1. The mirrored half also has
    // its x offset negated, from 1 to -1.
    const WaveData wave = Wave(R"("Formation": ["...b...", "aa...aa"], "Flights": [
        {"Group": "a", "Enemy": 2, "Path": "Hook", "Mirrored": true, "Offset": [1, 2]},
        {"Group": "b", "Enemy": 7, "Path": "Drop"}])");
    ASSERT_EQ(wave.Paths.size(), 3u);
    EXPECT_THAT(wave.Paths[0].Cells, ElementsAre(Cell{1, 0}, Cell{1, 1}));
    EXPECT_THAT(wave.Paths[1].Cells, ElementsAre(Cell{1, 6}, Cell{1, 5}));
    EXPECT_TRUE(wave.Paths[1].FlipX);
    EXPECT_EQ(wave.Paths[1].Offset, Vec2(-1, 2));
    // EnemyAt counts from 0, so enemy 2 comes back as 1 and enemy 7 as 6, while an empty cell
    // gives -1.
    EXPECT_EQ(wave.EnemyAt({1, 5}), 1);
    EXPECT_EQ(wave.EnemyAt({0, 3}), 6);
    EXPECT_EQ(wave.EnemyAt({0, 0}), -1);
}

TEST_F(LevelsTest, AWaveThatCouldNotBePlayedToItsEndIsRefused) {
    // A wave that is valid by itself, so that the single field a case appends is what gets
    // refused.
    const std::string three = R"("Flights": [{"Count": 3, "Enemy": 1, "Path": "Arc"}])";
    const std::pair<std::string, const char*> cases[] = {
        {R"("Flights": [{"Count": 3, "Enemy": 1, "Path": "Ark"}])", "Flights[0].Path: there is no path"},
        {R"("Flights": [{"Count": 3, "Enemy": 999, "Path": "Arc"}])", "Flights[0].Enemy: there is no enemy"},
        // The first row after the wave enemies is boss 1's HP, not an enemy that can fly in.
        {R"("Flights": [{"Count": 3, "Enemy": 47, "Path": "Arc"}])", "there is no enemy 47: wave enemies are 1 to 46"},
        {R"("Flights": [{"Count": 3, "Enemy": 0, "Path": "Arc"}])", "there is no enemy 0"},
        {R"("Flights": [{"Count": 50, "Enemy": 1, "Path": "Arc"}])", "at most 49"},
        {R"("Formation": "Line", "Flights": [{"Group": "z", "Enemy": 1, "Path": "Drop"}])", "has no group"},
        {R"("Formation": ["aaa"])", "each of 7 characters"},
        {three + R"(, "Items": ["Power", "Power"], "NumEnemiesCanHaveItem": 1)", "more items than enemies"},
        {three + R"(, "NumEnemiesCanHaveItem": 4)", "within the number of enemies"},
        {three + R"(, "NoDam": true)", "NoDam: unknown key"},
        {R"("WaveType": "Rock", "EndPosition": [0, 9])", "must head down"},
        {R"("WaveType": "Boss", "BossIndex": 0)", "counted from 1"},
        {R"("WaveType": "Boss", "Hps": [[200, 1], [300, 1]])", "from the highest HP down"},
        {R"("WaveType": "Boss", "Hps": [[200, -1]])", "no fewer than 0 items"},
    };
    for (const auto& [fields, message] : cases)
        EXPECT_THAT([&text = fields] { Wave(text); }, testing::ThrowsMessage<ArchiveError>(HasSubstr(message)));
}

TEST_F(LevelsTest, LevelsAreLoadedOnceAndTheTutorialStandsInForAllOfThem) {
    LevelService& levels = LevelService::Instance();
    const LevelRef fifth = levels.GetById(4);
    EXPECT_GT(fifth->CombatPower, levels.GetById(0)->CombatPower);

    // While this is set, GetById gives the tutorial's level for index 4, and GetByIdForTool still
    // gives the real one. The flag is static and has to be cleared again below.
    TutorialState::InTutorialLvl = true;
    EXPECT_EQ(levels.GetById(4)->FuelCost, 0);
    EXPECT_EQ(levels.GetByIdForTool(4), fifth);
    TutorialState::InTutorialLvl = false;
    EXPECT_EQ(levels.GetById(4), fifth);
    // Indexes count from 0, so index 4 is "Level 05". All the calls for it above share a single
    // load.
    EXPECT_EQ(TimesLogged("Levels/Level 05"), 1);

    EXPECT_THROW(levels.GetById(99), AssetError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Levels/Level 100")));
}

} // namespace
