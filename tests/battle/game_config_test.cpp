/*
 * Tests GameConfig through the flow fixture: grid positions, the sensitivity, the level count, the
 * field's size and the reuse of list rows. Tests set fields on the shared GameConfig::Instance and
 * then ask its methods for the result.
 */
#include "battle/flow_fixture.h"
#include "data/kinds.h"
#include "engine/render/screen.h"
#include "support/near.h"

namespace Flow {
namespace {

using Config = FlowTest;

TEST_F(Config, ItServesTheMenusWithoutABattle) {
    GameConfig& config = GameConfig::Instance();
    config.DistanceX = config.DistanceY = 1;
    config.GridAnchor = {0, 1};
    EXPECT_THAT(config.GetRowCollPosition({0, 0}), Near(-3, 4.5f));
    EXPECT_THAT(config.GetRowCollPosition({6, 6}), Near(3, -1.5f));

    EXPECT_EQ(GameConfig::Sensitive(), 1);
    GameConfig::SetSensitive(1.5f);
    KillAndLaunch();
    EXPECT_EQ(GameConfig::Sensitive(), 1.5f);
}

TEST_F(Config, TheLevelCountIsTheSameInTheConfigTheSaveAndTheFiles) {
    GameConfig& config = GameConfig::Instance();
    const int levels = CampaignLevelCount;
    const struct {
        int configured, files;
        bool fits;
    } cases[] = {
        {levels, levels, true},      {levels + 1, levels + 1, false}, {levels, levels + 1, false},
        {levels, levels - 1, false}, {levels - 1, levels, false},
    };
    for (const auto& [configured, files, fits] : cases) {
        config.NumLevelOfGame = configured;
        // LevelCountFault is falsy when there is nothing to report, hence the negation. The
        // configured count, the files and CampaignLevelCount must all agree; two out of three is
        // still a fault.
        EXPECT_EQ(!config.LevelCountFault(files), fits) << configured << " configured, " << files << " files";
    }
}

TEST_F(Config, TheFieldWidensToATallView) {
    Screen::Resize(450, 1050);
    Begin();
    EXPECT_FALSE(GameConfig::Instance().OutsideField(Screen::View().max));
    EXPECT_TRUE(GameConfig::Instance().OutsideField(Screen::View().max + 1.0f));
}

TEST_F(Config, TheListPoolReusesTheFirstRowThatIsNotInUse) {
    const TemplateRef row = Template::Make("Row", [](SceneObject&) {});
    SceneObject &hidden = SceneObject::Create("Hidden"), &shown = SceneObject::Create("Shown");
    std::vector<Handle<SceneObject>> rows;
    hidden.SetActive(false);
    for (int i = 0; i < 3; ++i)
        GameConfig::ItemPool(*row, rows, hidden);
    ASSERT_EQ(rows.size(), 3);

    // All three rows hang under a hidden parent, yet only the one switched off itself counts as
    // free, so the second is handed out, not the first. Asked for another parent, the pool takes
    // the first row and moves it there.
    rows[1]->SetActive(false);
    EXPECT_EQ(&GameConfig::ItemPool(*row, rows, hidden), rows[1].Get());
    EXPECT_EQ(&GameConfig::ItemPool(*row, rows, shown), rows[0].Get());
    EXPECT_EQ(rows[0]->Parent(), &shown);
}

} // namespace
} // namespace Flow
