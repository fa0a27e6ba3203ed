#include "battle/seams/wave_boss.h"
#include "data/game_play_state.h"
#include "engine/render/screen.h"
#include "screens/battle/hud/game_page.h"
#include "support/menus_test.h"

namespace {

class HudTest : public MenusTest {
protected:
    GamePage& OpenHud() {
        OpenMenus();
        auto& hud = AddPage<GamePage>(*Ui().Pages);
        hud.ShowPage();
        return hud;
    }
};

TEST_F(HudTest, EachModeAnnouncesItsRoundsInItsOwnWay) {
    struct Case {
        ModePlay mode;
        WaveType type;
        std::string banner;
        int round;
        bool warns;
    };
    const Case cases[] = {
        {ModePlay::Normal, WaveType::Enemy, "ROUND 3/5", 3, false},
        {ModePlay::Normal, WaveType::GiftBox, "BONUS ROUND", 3, false},
        {ModePlay::Normal, WaveType::Boss, "", 3, true},
        {ModePlay::Endless, WaveType::Rock, "ROUND 3", 3, false},
        {ModePlay::Boss, WaveType::Boss, "BOSS 2/5", 2, false},
        {ModePlay::Halloween, WaveType::GiftBox, "ROUND 2", 2, false},
        {ModePlay::Halloween, WaveType::Boss, "", 2, true},
    };
    const SceneObject& round = *OpenHud().Object().FindChild("Round");
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EventDispatcher::Dispatch(GameEvent::OnStartWave{2, 5, 0, c.mode, c.type});
        EXPECT_EQ(round.ActiveSelf() ? round.Get<Label>().Text() : "", c.banner);
        EXPECT_EQ(GamePlayState::Instance().Wave, c.round);
        Run(0.7f);
        EXPECT_FALSE(Shows("WARNING"));
        Run(0.3f);
        EXPECT_EQ(Shows("WARNING"), c.warns);
        EventDispatcher::Dispatch<GameEvent::OnStopGame>();
    }
}

TEST_F(HudTest, TheBossLosesOneBarAfterAnother) {
    BossHpBar& bar = *OpenHud().BossHpBar;
    const Image& fill = bar.Object().FindChild("Gauge/Fill")->Get<Image>();
    EXPECT_FALSE(bar.Object().ActiveSelf());
    bar.InitHpBar(1000, 4);
    EXPECT_TRUE(Shows("x4"));
    EXPECT_EQ(fill.FillAmount, 1);

    // The second hit lands during the flash of the first, which must not bring the old colour back.
    const Color fourth = fill.Tint;
    bar.UpdateHp(900);
    Run(0.04f);
    bar.UpdateHp(600);
    const Color third = fill.Tint;
    Run(0.5f);
    EXPECT_TRUE(Shows("x3"));
    EXPECT_NEAR(fill.FillAmount, 0.4f, 1e-5f);
    EXPECT_NE(third, fourth);
    EXPECT_EQ(fill.Tint, third);

    bar.UpdateHp(0);
    EXPECT_FALSE(bar.Object().ActiveSelf());
}

// The bosses keep to the middle of the field; the health bar, its skull and its count stay out of that column on every
// screen, so that no boss is ever under them.
TEST_F(HudTest, TheBossBarStaysOutOfTheBossesColumnOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        BossHpBar& bar = *OpenHud().BossHpBar;
        bar.InitHpBar(1000, 3);
        Run(0.1f);
        const Rect extent = bar.Extent(), view = Screen::View();
        EXPECT_GT(extent.min.x, BossColumnHalfWidth) << width << "x" << height;
        EXPECT_LE(extent.max.x, view.max.x) << width << "x" << height;
        EXPECT_LE(extent.max.y, view.max.y) << width << "x" << height;
    }
}

} // namespace
