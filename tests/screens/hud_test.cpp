/*
 * Drives the battle's HUD through dispatched events and direct calls on its parts, steps time
 * forward, then reads back labels, colours and rectangles. The page is added to menus that must
 * already be open, and its parts are mostly looked up by object name. The round, the ladder's data
 * and the glyph count live in shared instances that outlast a single check, so loops over one HUD
 * stop the battle or hide the popups before the next case.
 */
#include "battle/seams/wave_boss.h"
#include "data/game_play_state.h"
#include "data/modes/ladder/boss_battle_loader.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/screen.h"
#include "player/cards/button_skill.h"
#include "screens/battle/hud/game_page.h"
#include "screens/battle/hud/status_controller.h"
#include "screens/battle/popups/popup_page.h"
#include "support/ladder_keys.h"
#include "support/menus_test.h"
#include "ui/currency/effect_currency.h"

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
    // Every case is sent wave 2 of 5. Normal and Endless count that wave from zero and so announce
    // round 3, while Boss and Halloween take the number as it stands and announce 2. Endless and
    // Halloween leave out the total.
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
        // A hidden banner counts as empty, so text left on it by an earlier case does not matter.
        EXPECT_EQ(round.ActiveSelf() ? round.Get<Label>().Text() : "", c.banner);
        EXPECT_EQ(GamePlayState::Instance().Wave, c.round);
        // The warning has to come up between 0.7 and 1 second after the wave starts; both moments
        // are checked, so one that shows too early fails as well.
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
    // Four bars share 1000 health, 250 each. At 900 the fourth bar is still the current one; at
    // 600 there are 2.4 bars left, which reads as x3 with the fill at 0.4.
    bar.InitHpBar(1000, 4);
    EXPECT_TRUE(Shows("x4"));
    EXPECT_EQ(fill.FillAmount, 1);

    // The second hit lands during the flash of the first, which must not bring the old colour back.
    const Color fourth = fill.Tint;
    bar.UpdateHp(900);
    Run(0.04f);
    bar.UpdateHp(600);
    // Read straight after the hit, so the colour must change at once and still be the same when
    // the flash is over.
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
    // The list takes its element type from the first entry alone, so that one has to keep its
    // std::pair.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        BossHpBar& bar = *OpenHud().BossHpBar;
        bar.InitHpBar(1000, 3);
        Run(0.1f);
        const Rect extent = bar.Extent(), view = Screen::View();
        // The column is centred on x = 0, so this places the whole bar to the right of it.
        EXPECT_GT(extent.min.x, BossColumnHalfWidth) << width << "x" << height;
        EXPECT_LE(extent.max.x, view.max.x) << width << "x" << height;
        EXPECT_LE(extent.max.y, view.max.y) << width << "x" << height;
    }
}

// A skill's count stands on its plate under the button's ring, wholly off the ring and on the screen, and the bomb's
// and the card's are placed alike; a skill without a count shows no plate.
TEST_F(HudTest, TheSkillCountsStandOffTheirRingsOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        GamePage& hud = OpenHud();
        Run(0.1f);
        const std::string where = fmt::format("{}x{}", width, height);
        std::vector<Vec2> offsets;
        for (const char* name : {"Bomb", "Skill"}) {
            ButtonSkill& button = hud.Object().FindChild(name)->Get<ButtonSkill>();
            // Without a card the card's button is hidden.
            button.Object().SetActive(true);
            button.SetupFunction({.valueAfterUse = [] { return 3; }, .time = 9.6f, .fromStart = true});
            const Rect shape = button.RectTrans().WorldRect(), view = Screen::View();
            // The frame's ring: its outer edge, 80 of the art's 85.
            const float ring = shape.Size().x / 2 * 80 / 85;
            for (const char* part : {"Count", "CountPlate"}) {
                const SceneObject& object = *button.Object().FindChild(part);
                ASSERT_TRUE(object.ActiveInHierarchy()) << where << " " << name << " " << part;
                const Rect rect = object.Get<RectTransform>().WorldRect();
                const Vec2 middle = shape.Center();
                // Clamping the ring's centre into the rectangle gives the rectangle's closest
                // point to it. If that point lies beyond the radius, the whole rectangle is off
                // the ring; a rectangle covering the centre would give a distance of 0.
                const Vec2 nearest{std::clamp(middle.x, rect.min.x, rect.max.x),
                                   std::clamp(middle.y, rect.min.y, rect.max.y)};
                EXPECT_GT(Distance(nearest, middle), ring) << where << " " << name << " " << part;
                EXPECT_TRUE(view.Contains(rect.min) && view.Contains(rect.max)) << where << " " << name << " " << part;
            }
            EXPECT_EQ(button.Object().FindChild("Count")->Get<Label>().Text(), "3") << where << " " << name;
            // Taken relative to the button's centre, so that the two buttons can be compared
            // although they stand in different places.
            offsets.push_back(button.Object().FindChild("Count")->Get<RectTransform>().WorldRect().Center() -
                              shape.Center());
            // Set up again without valueAfterUse, the skill has no count, and the plate shown a
            // moment ago must go.
            button.SetupFunction({.time = 9.6f});
            EXPECT_FALSE(button.Object().FindChild("CountPlate")->ActiveSelf()) << where << " " << name;
        }
        EXPECT_LT(Distance(offsets[0], offsets[1]), 0.001f) << where;
    }
}

TEST_F(HudTest, OnceBuiltAndWarmedTheHudAndTheBattlesPopupsMakeNoGlyphForWhatTheyCanShow) {
    OpenMenus([](UIManager& ui) {
        AddWidget<EffectCurrency>(ui.Object(), "EffectCurrency", {});
        ui.PopupPage = AddPage<PopupPage>(*ui.Popups);
    });
    GamePage& hud = AddPage<GamePage>(*Ui().Pages);
    hud.ShowPage();
    auto& popups = static_cast<PopupPage&>(*Ui().PopupPage);
    BossBattleData ladder;
    // The skip popup draws its offer from the ladder's data, so one boss with a gem price is
    // enough to have it show a number.
    ladder.BossesInfoEasyMode.BossesInfoEasyMode = {{.BossKey = 1, .GemSkipPrice = 35}};
    BossBattleLoader::Instance().SetBossBattleData(std::make_shared<const BossBattleData>(std::move(ladder)));
    InstallLadderKeys(BossBattleLoader::Instance());
    BossBattleLoader::Instance().SetMode(BossBattleMode::Easy);

    // Each frame as the display makes it, but into a list: the glyphs are what counts here, not the pixels.
    const auto drawFor = [this](float seconds) {
        for (int step = 0; step < int(seconds * Time::StepsPerSecond); ++step) {
            // Prewarming gets its turn after each step and before the drawing, so text first shown
            // in a step can be warmed before it is drawn.
            Step();
            TextLayout::RunPrewarming();
            DrawList list;
            Drawable::DrawAll(list);
        }
    };
    drawFor(0.1f);
    // Warming has to be finished by now. The count is not taken again between cases, so a glyph
    // made in one case fails all the later ones too; the first failing trace names the culprit.
    const std::int64_t warmed = GlyphAtlas::Shared().GlyphsMade();

    ButtonSkill& bomb = hud.Object().FindChild("Bomb")->Get<ButtonSkill>();
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"score", [] { GamePlayState::Instance().SetInGameScore(907318); }},
        {"round",
         [] {
             EventDispatcher::Dispatch(GameEvent::OnStartWave{6, 9, 0, ModePlay::Normal});
         }},
        {"bonus round",
         [] {
             EventDispatcher::Dispatch(GameEvent::OnStartWave{1, 9, 0, ModePlay::Normal, WaveType::GiftBox});
         }},
        {"漂亮！", [] { StatusController::Instance()->ViewStatus("漂亮！"); }},
        {"完美！", [] { StatusController::Instance()->ViewStatus("完美！"); }},
        {"势不可挡！", [] { StatusController::Instance()->ViewStatus("势不可挡！"); }},
        {"干净利落！", [] { StatusController::Instance()->ViewStatus("干净利落！"); }},
        {"a boss's warning", [] { StatusController::Instance()->ViewWarnningStatus(); }},
        {"boss bars", [&] { hud.BossHpBar->InitHpBar(1000, 7); }},
        {"bomb count and cooldown",
         [&] {
             bomb.SetupFunction({.valueAfterUse = [] { return 28; }, .time = 9.6f, .fromStart = true});
             bomb.SetCurrentTime(4.7f);
         }},
        {"ladder's skip", [&] { popups.ShowSkipBossBattle({}, {}); }},
        // Last, as they hold the battle.
        {"pause", [&] { popups.ShowGamePausePopup(); }},
        {"revive", [&] { popups.ShowRevivePopup(); }},
        {"leaving an endless run", [&] { popups.ShowEndlessPopup(false); }},
    };
    for (const auto& [what, show] : cases) {
        SCOPED_TRACE(what);
        show();
        // The revival's countdown, from 9 down to 1.
        drawFor(what == "revive" ? 8.5f : 2);
        EXPECT_EQ(GlyphAtlas::Shared().GlyphsMade(), warmed);
        popups.HideAllPopup();
    }
}

} // namespace
