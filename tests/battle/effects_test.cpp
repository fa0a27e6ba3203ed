/*
 * Follows battle effects through their lives, from the moment a pool hands them out to the moment
 * they switch themselves off, and checks scale, position, tint and playing state at chosen times.
 * Most cases attach a single behaviour to one shared object and step the clock between readings.
 * Several run the same object through a second life or a second enabling, because a pooled effect
 * must not carry anything over. The last case takes the real effect templates instead of the small
 * ones made here.
 */
#include "battle/effects/effect_pool.h"
#include "battle/effects/particle_behaviours.h"
#include "battle/effects/sprite_behaviours.h"
#include "engine/render/screen.h"
#include "framework/events/game_event.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        Template::Register("Prefabs/Effects/WaveWarning", [](SceneObject&) {});
        Assets::Provide(Stream, ParticleEffect{.Looping = true,
                                               .Emitters = {{.Sprites = {Dot()}, .Rate = 60, .Lifetime{0.1f, 0.1f}}}});
    }

    static SpriteRef Dot() { return Assets::Get<Sprite>("battle/effects/dot"); }

    static constexpr const char* Stream = "Particles/SpeedStreaks";
    SceneObject& object = SceneObject::Create("Effect");
};

TEST_F(EffectsTest, AScorePopsUpRisesFadesAndIsFreshWhenReused) {
    auto& pool = object.Add<ScoreJumpPool>();
    const auto made = [&] { return object.FindAllInChildren<ScoreController>().size(); };
    EXPECT_EQ(made(), 20);

    // The pool holds 20 scores, so 21 lives force at least one reuse even if it hands them out in
    // turn. Each life checks the same timetable: from nothing to a scale of 0.17 at 0.15 seconds,
    // down to 0.1 and 1.5 units higher at 0.7, nearly clear at 1.25 and switched off by 1.35.
    for (int life = 0; life < 21; ++life) {
        ScoreController& score = pool.SpawnScore();
        const TextMesh& text = *score.Object().FindInChildren<TextMesh>();
        score.ViewScore({1, 2}, 150 + life);
        EXPECT_EQ(text.Text, std::to_string(150 + life));
        EXPECT_THAT(score.Object().LocalScale(), Near(0, 0));
        Run(0.15f);
        EXPECT_NEAR(score.Object().LocalScale().x, 0.17f, 0.003f);
        EXPECT_THAT(score.Position(), Near(1, 2));
        EXPECT_EQ(text.Tint.a, 1);
        Run(0.55f);
        EXPECT_THAT(score.Object().LocalScale(), Near(0.1f, 0.1f));
        EXPECT_THAT(score.Position(), Near(1, 3.5f));
        Run(0.55f);
        EXPECT_LT(text.Tint.a, 0.1f);
        EXPECT_TRUE(score.Object().ActiveSelf());
        Run(0.1f);
        EXPECT_FALSE(score.Object().ActiveSelf());
    }
    EXPECT_EQ(made(), 20);
}

TEST_F(EffectsTest, AWarningStandsAtTheEdgeOnItsWavesSide) {
    auto& pool = object.Add<EffectPool>();
    Screen::Resize(720, 960);
    // Only the sign of the wave's x counts: 1.2 puts the marker at 3.75 and -0.1 puts it at -3.75,
    // mirrored by a negative x scale. Zero belongs to the right side.
    for (const auto& [x, side] : {std::pair{1.2f, 1.0f}, {-0.1f, -1.0f}, {0.0f, 1.0f}}) {
        const SceneObject& marker = pool.ShowWarningWave({x, 2});
        EXPECT_THAT(marker.Position(), Near(side * 3.75f, 2));
        EXPECT_THAT(marker.LocalScale(), Near(side, 1));
        pool.DespawnAll();
    }
}

TEST_F(EffectsTest, AStreamStopsAfterItsLiveTimeAndGoesBackLaterInEachLife) {
    auto& pool = object.Add<EffectPool>();
    // With a live time of 1 the stream has stopped by 2.9 seconds, and the effect goes back at 3,
    // which is 1 + 2. With a live time of 4 it still plays at 3.9 and goes back at 4, with no two
    // seconds added.
    for (const auto& [liveTime, goneAt] : {std::pair{1.0f, 3.0f}, {4.0f, 4.0f}}) {
        const TemplateRef smoke = Template::Make("Smoke", [liveTime = liveTime](SceneObject& effect) {
            effect.Add<AutoDestroyEffect2>(liveTime, 2);
            effect.AddChild("Puffs").Add<ParticleSystem>(Stream);
        });
        // The second life must keep the same times as the first, which fails if a timer or a
        // stopped stream is left over from the first.
        for (int life = 0; life < 2; ++life) {
            const SceneObject& effect = pool.Pool.Spawn(smoke).Object();
            const ParticleSystem& puffs = *effect.FindInChildren<ParticleSystem>();
            Run(goneAt - 0.1f);
            EXPECT_TRUE(effect.ActiveSelf());
            EXPECT_EQ(puffs.Playing(), liveTime == goneAt);
            Run(0.2f);
            EXPECT_FALSE(effect.ActiveSelf());
        }
    }
}

TEST_F(EffectsTest, TheStreaksRunFromTheStartUntilTheAttackOrAStop) {
    object.Add<EffectStartGame>();
    const auto streaking = [&] {
        // Half a second is far longer than a particle lives, so after a stop the last ones are
        // gone before the question is asked.
        Run(0.5f);
        return object.Get<ParticleSystem>().Playing();
    };
    EXPECT_FALSE(streaking());
    EventDispatcher::Dispatch<GameEvent::OnStartGame>();
    EXPECT_TRUE(streaking());
    EventDispatcher::Dispatch<GameEvent::OnStartAttack>();
    EXPECT_FALSE(streaking());
    EventDispatcher::Dispatch<GameEvent::OnStartGame>();
    EventDispatcher::Dispatch<GameEvent::OnStopGame>();
    EXPECT_FALSE(streaking());
}

TEST_F(EffectsTest, ADelayedFadeStartsAfreshWithEachEnabling) {
    const auto& sprite = object.Add<SpriteRenderer>(Dot());
    object.Add<DelayFade>(1, 0.5f);
    Run(1.2f);
    EXPECT_LT(sprite.Tint.a, 1);
    // Switching off and on in the middle of the fade must bring back the full tint and the whole
    // delay. At 0.9 seconds the sprite is still opaque, and at 1.6 the delay of 1 and the fade of
    // 0.5 are both over.
    object.SetActive(false);
    object.SetActive(true);
    Run(0.9f);
    EXPECT_EQ(sprite.Tint.a, 1);
    Run(0.7f);
    EXPECT_EQ(sprite.Tint.a, 0);
}

TEST_F(EffectsTest, FramesAreShownInTurnAndTheFirstIsHeldTwiceAtTheStart) {
    const SpriteRef ring = Assets::Get<Sprite>("battle/effects/ring");
    const auto& sprite = object.Add<SpriteRenderer>();
    // Frames change every 0.99 seconds and are looked at from 0.5 in steps of one second, so each
    // look falls well inside a new frame. The changes at 0.99 and 1.98 show the dot again and then
    // the ring.
    object.Add<SpritesAnimation>(std::vector{Dot(), ring}, 0.99f);
    Run(0.5f);
    for (const SpriteRef& expected : {Dot(), Dot(), ring, Dot(), ring}) {
        EXPECT_EQ(sprite.Picture, expected);
        Run(1);
    }
}

TEST_F(EffectsTest, AFlipStaysUprightOnATurningParent) {
    object.Add<AutoRotate>(100);
    SceneObject& icon = object.AddChild("Icon");
    icon.Add<Flip>();
    Run(0.5f);
    // The parent has turned by 50 degrees, so the icon can stand at zero only by turning back as
    // much against it.
    EXPECT_NEAR(object.Rotation(), 50, 0.01f);
    EXPECT_NEAR(icon.Rotation(), 0, 0.01f);
}

TEST_F(EffectsTest, ASpriteIsFittedToTheViewOnTheChosenAxes) {
    const Vec2 fit = Screen::View().Size() / object.Add<SpriteRenderer>(Dot()).Size();
    auto& fill = object.Add<FillToScreen>();
    const std::tuple<bool, bool, bool, Vec2> cases[] = {
        {true, true, true, fit},          {true, false, true, {fit.x, fit.x}},
        {true, false, false, {fit.x, 1}}, {false, true, true, {fit.y, fit.y}},
        {false, true, false, {1, fit.y}}, {false, false, true, {1, 1}}};
    // One object goes through all the cases, so each fit must be worked out from the unscaled
    // picture, not from the scale the last case left. The last case, with neither axis chosen,
    // must also put the scale back to 1.
    for (const auto& [fitX, fitY, ratio, scale] : cases) {
        std::tie(fill.FitX, fill.FitY, fill.ratio) = std::tie(fitX, fitY, ratio);
        fill.ResizeSpriteToScreen();
        EXPECT_THAT(object.LocalScale(), Near(scale.x, scale.y));
    }
}

using AuthoredEffectsTest = EngineTest;

TEST_F(AuthoredEffectsTest, EachIsSeenAndGoesBackToItsPoolUnlessItLoops) {
    RegisterEffectTemplates();
    auto& pool = SceneObject::Create("Effects").Add<EffectPool>();
    const auto templates = Assets::LoadAll<Template>("Prefabs/Effects");
    ASSERT_FALSE(templates.empty());
    for (const TemplateRef& recipe : templates) {
        SCOPED_TRACE(recipe->Name());
        const SceneObject& effect = pool.Pool.Spawn(recipe).Object();
        DrawList drawn;
        // Five seconds is the limit for an effect that ends by itself; the loop stops sooner once
        // it has gone back. Drawing after each step also catches an effect that shows for a moment
        // only.
        for (int step = 0; step < 5 * 60 && effect.ActiveSelf(); ++step) {
            Step();
            Drawable::DrawAll(drawn);
        }
        EXPECT_GT(drawn.QuadCount(), 0);
        // Either both are true, for a loop that still runs, or neither is, for an effect that has
        // finished and been put away. One that stops but stays out of its pool fails.
        EXPECT_EQ(effect.ActiveSelf(), effect.Get<ParticleSystem>().Playing());
        pool.DespawnAll();
    }
}

} // namespace
