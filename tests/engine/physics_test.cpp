/*
 * Checks contacts between colliders, casts and moving bodies. Most contact tests place balls, take
 * one step through Heard() and compare the notes that the Feelers wrote, including their order.
 * LayerMatrix decides which layers meet; the fixture allows ships and shots. Two tests use random
 * scenes and compare the engine with a plain search or with measured gaps. Casts need no step
 * before them, as they see a collider where it is at the moment.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "support/engine_test.h"

#include <set>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

enum { Ships = 1, Shots, Ghosts };

/// Notes "a+b" when a hears b enter, and "a=b" when b stays.
struct Feeler : Component {
    explicit Feeler(std::vector<std::string>& heard) : heard(heard) {}

    void OnTriggerEnter(Collider& other) override {
        heard.push_back(Object().Name + "+" + other.Object().Name);
        // The note is written before the callback runs, so it survives one that throws. The
        // callback is cleared before the call and thus runs once, even if it causes another
        // contact.
        if (entered)
            std::exchange(entered, nullptr)();
    }
    void OnTriggerStay(Collider& other) override { heard.push_back(Object().Name + "=" + other.Object().Name); }

    std::vector<std::string>& heard;
    std::function<void()> entered;
};

struct PhysicsTest : EngineTest {
    // One call is enough for both directions: ships hear shots as well.
    PhysicsTest() { LayerMatrix::Allow(Shots, {Ships}); }

    SceneObject& Thing(std::string name, int layer, Vec2 position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.Layer = layer;
        object.SetPosition(position);
        object.Add<Feeler>(heard);
        return object;
    }
    // With the usual radius of 0.5, two balls overlap when their centres are less than 1 apart.
    SceneObject& Ball(std::string name, int layer, Vec2 position = {}, float radius = 0.5f) {
        return Thing(std::move(name), layer, position).Add<CircleCollider>(radius).Object();
    }
    // Hands out the notes of this one step and leaves the list empty for the next.
    std::vector<std::string> Heard() {
        Step();
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, BothSidesHearAnOverlapBeginAndLast) {
    Ball("a", Ships);
    SceneObject& b = Ball("b", Shots, {0.9f, 0});
    EXPECT_THAT(Heard(), ElementsAre("a+b", "b+a"));
    // While time stands still nothing is reported, but the contact isn't forgotten: the next notes
    // say "=" and not "+".
    Time::SetScale(0);
    EXPECT_THAT(Heard(), IsEmpty());
    Time::SetScale(1);
    EXPECT_THAT(Heard(), ElementsAre("a=b", "b=a"));
    b.SetPosition({0.9f, 0.9f});
    EXPECT_THAT(Heard(), IsEmpty());
    // The distance is about 1.27. Radii of 0.5 and 1 bridge it, and with its Feeler disabled b no
    // longer hears anything.
    b.Get<CircleCollider>().Radius = 1;
    b.Get<Feeler>().SetEnabled(false);
    EXPECT_THAT(Heard(), ElementsAre("a+b"));
}

TEST_F(PhysicsTest, TheMatrixDecidesWhoMeets) {
    Ball("a", Ghosts);
    SceneObject& b = Ball("b", Ghosts);
    Ball("c", Ships);
    Ball("d", 40);
    EXPECT_THAT(Heard(), IsEmpty());
    LayerMatrix::Allow(Ghosts, {Ghosts});
    EXPECT_THAT(Heard(), ElementsAre("a+b", "b+a"));
    // As a shot, b loses its contact with the ghost a and meets the ship c.
    b.Layer = Shots;
    EXPECT_THAT(Heard(), ElementsAre("b+c", "c+b"));
}

TEST_F(PhysicsTest, AShapeFollowsItsObjectsPlacement) {
    SceneObject& ship = Thing("ship", Ships, {});
    ship.Add<BoxCollider>(Vec2(2, 0.2f), Vec2(1, 0));
    SceneObject& carrier = SceneObject::Create("Carrier");
    ship.SetParent(&carrier);
    carrier.SetRotation(45);
    carrier.SetLocalScale({-2, 2});
    SceneObject& shot = Ball("shot", Shots, {}, 0.05f);
    shot.SetLocalScale({1, 2});

    // In the carrier's turned frame, the box from 0 to 2 is mirrored and doubled to -4 to 0, with
    // a half height of 0.2. The shot's radius of 0.05 grows by its larger scale to 0.1. So contact
    // ends at -4.1 along the box and at 0.3 across it.
    const std::pair<Vec2, bool> cases[] = {
        {{-4.08f, 0}, true}, {{-4.12f, 0}, false}, {{-2, 0.28f}, true}, {{-2, 0.32f}, false}, {{1, 0}, false}};
    for (const auto& [place, touches] : cases) {
        shot.SetPosition(Rotated(place, 45));
        EXPECT_EQ(!Heard().empty(), touches) << place.x << ", " << place.y;
    }
}

TEST_F(PhysicsTest, AShotThatVanishesHitsOnlyOneTargetWhichStillHearsOfIt) {
    SceneObject& shot = Ball("shot", Shots);
    Ball("a", Ships);
    Ball("b", Ships);
    shot.Get<Feeler>().entered = [&] { shot.SetActive(false); };
    // The shot is gone after its first hit, so b hears nothing, but a is still told.
    EXPECT_THAT(Heard(), ElementsAre("shot+a", "a+shot"));
}

TEST_F(PhysicsTest, ARespawnedObjectInheritsNoContactAndEntersAfresh) {
    SceneObject& ship = Ball("ship", Ships);
    Ball("a", Shots);
    Ball("b", Shots);
    ship.Get<Feeler>().entered = [&] {
        ship.SetActive(false);
        ship.SetActive(true);
    };
    // Switching off and on within the callback breaks off the rest of this step's contacts:
    // neither a nor b hears of the ship. In the next step both are entered afresh, and their names
    // come first because the ship was enabled after them.
    EXPECT_THAT(Heard(), ElementsAre("ship+a"));
    EXPECT_THAT(Heard(), ElementsAre("a+ship", "ship+a", "b+ship", "ship+b"));
}

TEST_F(PhysicsTest, AContactMayDestroyOthersOrFail) {
    SceneObject &ship = Ball("ship", Ships), &a = Ball("a", Shots), &b = Ball("b", Shots);
    Ball("c", Shots);
    ship.Get<Feeler>().entered = [&] {
        a.DestroyImmediate();
        b.DestroyImmediate();
        throw std::runtime_error("ouch");
    };
    // Only the ship noted a before a was destroyed, and b was never reached. The exception is
    // logged and doesn't keep c from its contact.
    EXPECT_THAT(Heard(), ElementsAre("ship+a", "ship+c", "c+ship"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ouch")));
    EXPECT_THAT(Heard(), ElementsAre("ship=c", "c=ship"));
}

TEST_F(PhysicsTest, FindsEveryPairInACrowdThatKeepsChanging) {
    std::vector<SceneObject*> crowd;
    crowd.reserve(60);
    for (int i = 0; i < 60; ++i)
        crowd.push_back(&Ball(std::to_string(i), Ships));
    for (int round = 0; round < 30; ++round) {
        for (SceneObject* one : crowd) {
            one->SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)});
            // In round 0 everybody is a shot, and ships become more likely from round to round.
            one->Layer = Random::Range(0, 30) < round ? Ships : Shots;
            // Switching off ends the contacts of the round before, so that the notes are entries
            // and not stays.
            one->SetActive(false);
            one->SetActive(Random::Range(0, 4) > 0);
        }
        // A plain search over ordered pairs, which gives both "a+b" and "b+a". As a multiset it
        // ignores the order but notices a contact that is told twice.
        std::multiset<std::string> expected;
        for (SceneObject* a : crowd)
            for (SceneObject* b : crowd)
                if (a->ActiveSelf() && b->ActiveSelf() && a->Layer != b->Layer &&
                    Distance(a->Position(), b->Position()) < 1)
                    expected.insert(a->Name + "+" + b->Name);
        const auto found = Heard();
        ASSERT_EQ(std::multiset(found.begin(), found.end()), expected);
    }
}

TEST_F(PhysicsTest, CastsSeeTheNearestOfTheirLayersWhereItIsNow) {
    SceneObject& far = Thing("far", Ships, {0, 8}).Add<BoxCollider>(Vec2(2, 2)).Object();
    SceneObject& near = Ball("near", Ships, {0, 3});
    Ball("ghost", Ghosts, {0, 1});

    // The direction has length 2, but the distance is in world units: 3 - 0.5 = 2.5. The ghost is
    // closer and is ignored, because its layer wasn't asked for.
    CastHit hit = RayCast({}, {0, 2}, 15, {Ships});
    EXPECT_EQ(&hit.collider->Object(), &near);
    EXPECT_NEAR(hit.distance, 2.5f, Outline::Skin);
    EXPECT_NEAR(Distance(hit.point, {0, 2.5f}), 0, Outline::Skin);
    EXPECT_FALSE(RayCast({}, {0, 1}, 2.4f, {Ships}));

    const auto all = LineCastAll({0, 3.2f}, {0, 15}, {Ships, Ghosts});
    ASSERT_EQ(all.size(), 2);
    // A line that starts inside a collider hits it at distance 0, so near comes before far.
    EXPECT_EQ(all[0].distance, 0);
    EXPECT_EQ(&all[1].collider->Object(), &far);
    EXPECT_TRUE(LineCast({0, 8}, {0, 8}, {Ships}));

    // The circle now covers x from 0.2 to 1.2. The ray at x = 0 passes it and meets the lower side
    // of far at 8 - 1 = 7.
    near.SetPosition({0.7f, 3});
    EXPECT_NEAR(RayCast({}, {0, 1}, 15, {Ships}).point.y, 7, Outline::Skin);
    // The corner at x = 0.4 is 0.3 from the circle's centre line, so it touches 0.4 below the
    // centre, at 2.6. Less the half height of 0.05, that is 2.55. Turned by 90 degrees, the half
    // height is 0.4, and 7 - 0.4 = 6.6.
    EXPECT_NEAR(BoxCast({}, {0.8f, 0.1f}, 0, {0, 1}, 15, {Ships}).distance, 2.55f, Outline::Skin);
    near.Get<Collider>().SetEnabled(false);
    EXPECT_NEAR(BoxCast({}, {0.8f, 0.1f}, 90, {0, 1}, 15, {Ships}).distance, 6.6f, Outline::Skin);
}

TEST_F(PhysicsTest, ACastStopsWhereItsShapeWouldFirstOverlap) {
    for (int round = 0; round < 2000; ++round) {
        SceneObject& object = Thing("target", Ships, {Random::Range(-1.0f, 1.0f), Random::Range(0.0f, 5.0f)});
        object.SetRotation(round % 3 ? Random::Range(0.0f, 360.0f) : 0);
        if (round % 2)
            object.Add<CircleCollider>(Random::Range(0.1f, 1.0f));
        else
            object.Add<BoxCollider>(Vec2(Random::Range(0.1f, 2.0f), 0.5f));
        const Outline target = object.Get<Collider>().WorldOutline();
        const Vec2 size = round % 5 < 2 ? Vec2() : Vec2(0.5f, 0.1f);
        // The gap between the target and the cast shape when that is moved up to y. A size of zero
        // stands for the ray.
        const auto gapAt = [&](float y) { return Outline::Box({}, {0, y}, size).GapTo(target); };

        const CastHit hit = size.x > 0 ? BoxCast({}, size, 0, {0, 1}, 15, {Ships}) : RayCast({}, {0, 1}, 15, {Ships});
        ASSERT_TRUE(!hit || gapAt(hit.distance) < Outline::Skin) << round;
        // Before the hit, no place along the way may touch the target. Without a hit the search
        // goes up to 7, past the highest target, whose centre is at most at 5 and whose reach is
        // little more than 1.
        for (float y = 0; y < (hit ? hit.distance - 0.02f : 7); y += 0.05f)
            ASSERT_GT(gapAt(y), 1e-4f) << round;
        object.DestroyImmediate();
    }
}

TEST_F(PhysicsTest, ABodyFallsUntilItIsKinematicOrDisabled) {
    auto& body = SceneObject::Create("Coin").Add<Body>();
    body.GravityScale = 2;
    body.AddForce({60, 0});
    Run(1);
    // The force of 60 acts for one step of a sixtieth, which gives a speed of 1. Falling for a
    // second at twice the gravity covers half of 2 * Gravity; the tolerance allows for moving in
    // steps.
    EXPECT_NEAR(body.Position().x, 1, 1e-3);
    EXPECT_NEAR(body.Position().y, -Body::Gravity, 0.2);

    body.SetKinematic(true);
    // A kinematic body goes where it is told, and neither the force nor gravity moves it from
    // there.
    body.MovePosition({3, 4});
    body.AddForce({60, 0});
    Run(1);
    EXPECT_EQ(body.Position(), Vec2(3, 4));

    body.SetKinematic(false);
    Step();
    EXPECT_LT(body.Velocity.y, 0);
    body.Object().SetActive(false);
    EXPECT_EQ(body.Velocity, Vec2());
}

} // namespace
