#include "battle/game_config.h"
#include "battle/waves/enemy_move_handler.h"
#include "engine/render/screen.h"
#include "screens/battle/hud/game_page.h"
#include "support/menus_test.h"

#include <glm/common.hpp>

namespace {

using RandomIdleTest = MenusTest;

// The scene's bounds of a Random idle, as they are, would let an enemy of the formation's top right corner drift under
// the pause button, where it can't be seen; the idle keeps below the top bar instead. (On a taller screen the button
// stands above the formation's reach.)
TEST_F(RandomIdleTest, TheScenesBoundsAloneWouldHideAnEnemyUnderThePauseButton) {
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}}) {
        Screen::Resize(width, height);
        OpenMenus();
        auto& hud = AddPage<GamePage>(*Ui().Pages);
        hud.ShowPage();
        Run(0.1f);
        const std::string where = fmt::format("{}x{}", width, height);
        const Rect pause = hud.Object().FindChild("Pause")->Get<RectTransform>().WorldRect();
        const Vec2 corner = GameConfig::Instance().GetRowCollPosition({.Row = 0, .Coll = 6});
        const Vec2 bounds = EnemyMoveHandler::Instance().smallSceneSize;
        // A step of at most 1 each way takes the enemy into the button, and the scene's bounds let it stay there.
        const Vec2 hidden = glm::clamp(pause.Center(), corner - 1.0f, corner + 1.0f);
        EXPECT_TRUE(pause.Contains(hidden)) << where;
        EXPECT_LE(std::abs(hidden.x), bounds.x) << where;
        EXPECT_LE(hidden.y, bounds.y) << where;
        // Below the top bar, where the idle keeps, it stays clear of the button.
        EXPECT_GT(pause.min.y, Screen::View().max.y - 0.9f) << where;
    }
}

} // namespace
