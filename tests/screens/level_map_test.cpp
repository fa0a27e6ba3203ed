#include "battle/game_config.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "screens/map/select_level_page.h"
#include "screens/splash_scene.h"
#include "support/menus_test.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

class LevelMapTest : public MenusTest, public testing::WithParamInterface<std::pair<int, int>> {};

/// What the parts cover, unturned: the mark's ring spins, and is round.
Rect Around(const std::vector<const SceneObject*>& parts) {
    Rect all{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const SceneObject* part : parts) {
        const Rect rect = Rect::Around(part->Position(), part->Get<RectTransform>().Size() * part->Scale());
        all.min = {std::min(all.min.x, rect.min.x), std::min(all.min.y, rect.min.y)};
        all.max = {std::max(all.max.x, rect.max.x), std::max(all.max.y, rect.max.y)};
    }
    return all;
}

} // namespace

// Wherever the campaign stands, the map opens on the newest level, its group moved to (0, 200 - y) of that level's
// node, with the whole of its node, its mark and a boss's badge between the title and the foot of the screen.
TEST_P(LevelMapTest, OpensWithTheChosenNodeInFullView) {
    const auto [width, height] = GetParam();
    Screen::Resize(width, height);
    GameConfig::Instance().NumLevelOfGame = 78;
    OpenMenus([](UIManager& ui) {
        AddMenuSky(Scene::Root());
        ui.SelectLevelPage = AddPage<SelectLevelPage>(*ui.Pages);
    });
    auto& map = dynamic_cast<SelectLevelPage&>(*Ui().SelectLevelPage);
    for (const int cleared : {0, 4, 5, 11, 40, 71, 76, 77, 78}) {
        Player().SetCurrentLevel(cleared);
        map.ShowPage();
        Run(1);
        const Rect view = Screen::View();
        const float title = map.Object().FindChild("Ribbon")->Get<RectTransform>().WorldRect().min.y;
        const LevelItemUI& node = *map.Levels.at(std::size_t(std::min(cleared, 77)));
        // The route's levels lie 400 apart along the strip, the first at 0.
        EXPECT_FLOAT_EQ(map.Object().FindChild("Map")->Get<TiltedMap>().GroupPosition().y, 200 - 400.0f * node.Level);
        std::vector<const SceneObject*> parts{node.Object().FindChild("Button/Round"),
                                              node.Object().FindChild("Button/Mark/Ring")};
        if (node.IsBoss())
            parts.push_back(node.Object().FindChild("Button/Boss"));
        const Rect seen = Around(parts);
        EXPECT_LE(seen.max.y, title) << width << "x" << height << " at " << cleared;
        EXPECT_GE(seen.min.y, view.min.y) << width << "x" << height << " at " << cleared;
        EXPECT_GE(seen.min.x, view.min.x) << width << "x" << height << " at " << cleared;
        EXPECT_LE(seen.max.x, view.max.x) << width << "x" << height << " at " << cleared;
        map.HidePage();
        Run(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelMapTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1260}, std::pair{720, 960}));

// An open mode's button plays a click of its own before the map's hide plays one; the Halloween event's plays none.
TEST_F(MenusTest, AnOpenModesButtonClicksBeforeTheMapsHideExceptHalloweens) {
    UnlockModeData& modes = Player().UnlockModeData();
    modes.isUnlockBossBattleMode = modes.isUnlockHalloweenMode = modes.isUnlocDailyMode = modes.isUnlockEndlessMode =
        true;
    for (const TutorialKey key : {TutorialKey::UnlockBossBattle, TutorialKey::UnlockSpooky, TutorialKey::UnlockTrails,
                                  TutorialKey::UnlockEndless})
        TutorialController::Instance().MarkDone(key, false);
    OpenMenus([](UIManager& ui) {
        AddMenuSky(Scene::Root());
        ui.SelectLevelPage = AddPage<SelectLevelPage>(*ui.Pages);
        ui.BossBattlePage = AddPage<PlainPage>(*ui.Pages, "Ladder");
        ui.HalloweenPage = AddPage<PlainPage>(*ui.Pages, "Halloween");
        ui.DailyChallengePage = AddPage<PlainPage>(*ui.Pages, "Daily");
        ui.EndlessPage = AddPage<PlainPage>(*ui.Pages, "Endless");
    });
    const auto clicksSince = [](std::int64_t frame) {
        return std::ranges::count_if(Audio::Played(), [frame](const PlayedSound& sound) {
            return sound.Frame >= frame && sound.Clip == "Effects/Click";
        });
    };
    for (const auto& [button, heard] :
         {std::pair{"BossMode", 2}, {"HalloweenMode", 1}, {"DailyMode", 2}, {"EndlessMode", 2}}) {
        Ui().SelectLevelPage->ShowPage();
        Run(1);
        const std::int64_t now = Time::Frame();
        Ui().SelectLevelPage->Object().FindChild(fmt::format("Modes/{}", button))->Get<ButtonAnimation>().Press();
        EXPECT_EQ(clicksSince(now), heard) << button;
        EXPECT_FALSE(Ui().SelectLevelPage->IsShown()) << button;
        Run(1);
    }
}

// The map's nodes lie among the route's dots and planets, so a node's place among its siblings is no level: the direct
// start records the node's own level.
TEST_F(MenusTest, ANodesPlaceAmongItsSiblingsIsNotItsLevel) {
    OpenMenus([](UIManager& ui) {
        AddMenuSky(Scene::Root());
        ui.SelectLevelPage = AddPage<SelectLevelPage>(*ui.Pages);
    });
    const auto& map = dynamic_cast<SelectLevelPage&>(*Ui().SelectLevelPage);
    for (const Handle<LevelItemUI>& node : map.Levels)
        EXPECT_NE(node->Object().SiblingIndex(), node->Level);
}
