/*
 * Checks particles, lines and trails by what they draw, without a display. The fixture builds a
 * component on one shared object, steps the engine, lets the component draw into a DrawList and
 * then looks at the number of quads or the area that their vertices cover. Sixty steps make a
 * second, so births, deaths and distances can be worked out by hand.
 */
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "support/engine_test.h"
#include "support/near.h"

#include <glm/common.hpp>

namespace {

struct EffectsTest : EngineTest {
    EffectsTest() { Assets::Provide("dot", *Sprite::FromBitmap(Bitmap(18, 18))); }

    // Both texts are pasted into JSON as they are, so `effect` must end with a comma and `emitter`
    // must not.
    ParticleSystem& Particles(const std::string& emitter, const std::string& effect = "") {
        const std::string text = "{" + effect + R"("Emitters": [{"Sprites": ["dot"], )" + emitter + "}]}";
        return object.Add<ParticleSystem>(
            std::make_shared<ParticleEffect>(FromJson<ParticleEffect>(text, JsonKind::Authored)));
    }

    int Quads(Drawable& drawable) {
        list.Clear();
        drawable.Draw(list);
        return list.QuadCount();
    }

    // Starts inside out so that the first vertex sets both corners; if nothing is drawn it stays
    // that way. The vertices remain in `list` for a closer look.
    Rect Covered(Drawable& drawable) {
        Rect all{{99, 99}, {-99, -99}};
        Quads(drawable);
        for (const DrawList::Vertex& vertex : list.Vertices())
            all = {glm::min(all.min, vertex.position), glm::max(all.max, vertex.position)};
        return all;
    }

    SceneObject& object = SceneObject::Create("effect");
    DrawList list;
};

TEST_F(EffectsTest, EmittersBearTheirParticlesOnTime) {
    const struct {
        const char *emitter, *effect;
        std::array<int, 3> counts; // After 0.25, 1.25 and 2.25 seconds.
        bool playing;
    } cases[] = {
        {R"("Burst": 5)", "", {5, 0, 0}, false},
        {R"("Burst": 5, "Delay": 0.5)", "", {0, 5, 0}, false},
        {R"("Burst": 5, "Lifetime": 1.5)", R"("Looping": true,)", {5, 10, 10}, true},
        {R"("Rate": 10)", "", {3, 7, 0}, false},
        {R"("Rate": 10, "Duration": 0.5, "Lifetime": [3, 4])", "", {3, 5, 5}, true},
        {R"("Rate": 10)", R"("Looping": true,)", {3, 10, 10}, true},
    };
    // A burst of 5 that lives 1.5 seconds and repeats at 0, 1 and 2 shows 10 at 1.25 seconds, and
    // again 10 at 2.25, when the first five are dead. At a rate of 10, births at 0, 0.1 and 0.2
    // make the 3 of the first look.
    for (const auto& [emitter, effect, counts, playing] : cases) {
        ParticleSystem& system = Particles(emitter, effect);
        for (int i = 0; i < 3; ++i) {
            Step(i == 0 ? 15 : 60);
            EXPECT_EQ(Quads(system), counts[i]) << effect << emitter;
        }
        EXPECT_EQ(system.Playing(), playing) << effect << emitter;
    }
}

TEST_F(EffectsTest, StoppingLetsParticlesLiveAndAReusedSystemStartsClean) {
    ParticleSystem& system = Particles(R"("Rate": 10)");
    system.Duration = 5;
    system.SetStartLifetime(4);
    Step(123);
    system.Stop();
    Step(60);
    // 123 steps are 2.05 seconds, with births from 0 to 2.0 at every tenth, which makes 21. The
    // oldest is now 3.05 seconds old and lives for 4.
    EXPECT_EQ(Quads(system), 21);
    object.SetActive(false);
    object.SetActive(true);
    Step();
    EXPECT_EQ(Quads(system), 1);
}

TEST_F(EffectsTest, ParticlesFlyFromWhereTheObjectWasPlacedAfterItsEnabling) {
    const std::string shot = R"("Burst": 1, "Lifetime": 2, "Size": 0.2, "Spread": 0, "Direction": 0, "Speed": 2, )";
    ParticleSystem& world = Particles(shot + R"("World": true, "Gravity": [2, 0])");
    ParticleSystem& local = Particles(shot + R"("Drag": 2, "Growth": [1, 3])");
    object.SetPosition({1, 1});
    object.SetRotation(90);
    Step();
    object.SetPosition({-1, 0});
    Step(59);
    // Born at (1, 1) and flying up at speed 2 for a second, it reaches y = 3. The gravity moves it
    // by 2 / 2 = 1 to the right. The object's later move doesn't touch it.
    EXPECT_THAT(Covered(world).Center(), Near(2, 3));
    // The local one follows the object to (-1, 0). Its drag shortens the way from 2 to 1 -
    // exp(-2), about 0.86. Halfway through its life the growth from 1 to 3 stands at 2, hence the
    // size of 0.4.
    EXPECT_THAT(Covered(local).Center(), Near(-1, 1 - std::exp(-2.0f)));
    EXPECT_THAT(Covered(local).Size(), Near(0.4f, 0.4f));
}

TEST_F(EffectsTest, ALineStretchesItsSpriteAlongTheAxisThatItWasDrawnOn) {
    Sprite beam = *Assets::Get<Sprite>("dot");
    beam.frame = {{-20, 0}, {20, 100}};
    beam.trimmed = {{-10, 0}, {20, 100}};
    auto& line = object.Add<LineRenderer>(std::make_shared<Sprite>(beam), 2);
    EXPECT_EQ(Quads(line), 0);
    object.SetPosition({1, 1});
    line.Points[1] = {0, 3};
    // The frame's 40 pixels across become the width of 2, or 0.05 a pixel. The trimmed part from
    // -10 to 20 then spans -0.5 to 1, and the object stands at x = 1.
    EXPECT_THAT(Covered(line).min, Near(0.5f, 1));
    EXPECT_THAT(Covered(line).max, Near(2, 4));
    for (const DrawList::Vertex& vertex : list.Vertices())
        EXPECT_NEAR(vertex.uv.y, beam.UvAt({0, vertex.position.y > 2 ? 100 : 0}).y, 0.03f);
}

TEST_F(EffectsTest, ATrailShowsTheLastOfTheWayAndDoesNotStreakAfterReuse) {
    auto& trail = object.Add<TrailRenderer>(nullptr, 0.2f, 0.51f);
    for (int step = 0; step < 60; ++step) {
        object.Move({0, 0.05f});
        Step();
    }
    // The object covers 3 units a second, and of its way the last 0.51 seconds stay. The oldest
    // point kept is 30 steps back, at 3 - 1.5. The extra hundredth keeps rounding from deciding
    // about that point.
    EXPECT_THAT(Covered(trail).min, Near(-0.1f, 1.5f));
    EXPECT_THAT(Covered(trail).max, Near(0.1f, 3));
    object.SetActive(false);
    object.SetActive(true);
    object.SetPosition({2, 0});
    Step(2);
    EXPECT_EQ(Quads(trail), 0);
}

} // namespace
