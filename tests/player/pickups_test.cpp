/*
 * Checks how items fall, are collected and take effect, and how pumpkins and coins move. A test
 * flies first, because Drop and Collect need the current battle's Pickups and aircraft, and then
 * reads the level shown, the ship, the counts or the item pool. Collect drops an item on the
 * aircraft itself and takes one step, so nothing depends on how the item falls.
 */
#include "battle/flow/halloween_mode_controller.h"
#include "engine/core/time.h"
#include "player/flight_test.h"
#include "player/pickups/item_pool.h"
#include "player/pickups/items.h"
#include "player/weapons/player_attack.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Items : public FlightTest {
protected:
    static SceneObject& Drop(ItemType type, Vec2 position) { return Pickups::Current().DropItem(type, position); }

    void Collect(ItemType type) {
        Drop(type, Plane().Position());
        Step();
    }
};

TEST_F(Items, FallToTheAircraftOrOutOfTheField) {
    Fly();
    // Both fall past the aircraft at (0, -4), which reaches two units. The one 1.9 to the side
    // comes within reach and raises the level, while the one 2.1 to the side falls out of the
    // field.
    Drop(ItemType::LevelUp, {1.9f, 0});
    Drop(ItemType::Power, {-2.1f, 0});
    Run(1);
    EXPECT_EQ(screens->BulletLevel, 1);
    Run(3);
    EXPECT_EQ(screens->BulletLevel, 2);
    EXPECT_FALSE(Plane().IsSuper);
    EXPECT_THAT(Spawned<ItemPool>(), IsEmpty());
}

TEST_F(Items, AreCollectedWithinTwoUnits) {
    Fly();
    // Held still, so that only the distance decides.
    Time::SetScale(0);
    const Vec2 plane = Plane().Position();
    // One item lies at exactly 2 units and one at 2.01, so the limit itself still counts as within
    // reach.
    const SceneObject& near = Drop(ItemType::LevelUp, plane + Vec2{0, 2});
    const SceneObject& far = Drop(ItemType::LevelUp, plane + Vec2{-2.01f, 0});
    Step();
    EXPECT_FALSE(near.ActiveSelf());
    EXPECT_TRUE(far.ActiveSelf());
    EXPECT_EQ(screens->BulletLevel, 2);
    Time::SetScale(1);
}

TEST_F(Items, LevelUpsStopAtTenAndPowerStartsSuperMode) {
    Fly();
    Plane().SetPlayerBulletLevel(9);
    // The first item raises the level from 9 to 10, and the second must leave it there.
    for (int i = 0; i < 2; ++i) {
        Collect(ItemType::LevelUp);
        EXPECT_EQ(screens->BulletLevel, 10);
    }
    Collect(ItemType::Power);
    EXPECT_TRUE(Plane().IsSuper);
}

TEST_F(Items, AShipItemOffersAnotherOwnedShipOrElseALevelUp) {
    // A level of -1 marks a ship as not owned, and 0 is already owned. With only the ship that is
    // flying owned, there is nothing to change to and the item raises the level.
    for (ShipDataInfor& ship : Aircraft().Ships)
        ship.Level = -1;
    Aircraft().Ships[0].Level = 1;
    Fly();
    Collect(ItemType::Ship);
    EXPECT_EQ(screens->BulletLevel, 2);

    // The second ship's id is also the pumpkin's.
    Aircraft().Ships[1].Level = 0;
    Collect(ItemType::Ship);
    EXPECT_EQ(State().CurPlayerIndex, 1);
    EXPECT_EQ(Plane().CurPlayer->PlayerIndex(), 1);
    EXPECT_TRUE(Plane().CurPlayer->IsAttacking);

    Aircraft().Ships[3].Level = 5;
    std::set<int> offered;
    // Ship 1 is flying, so only 0 and 3 may be offered. The set gathers twenty drops, because a
    // single one shows just one of them.
    for (int i = 0; i < 20; ++i)
        offered.insert(Drop(ItemType::Ship, {}).Get<ItemBase>().GetId() - ItemBase::FirstShipId);
    EXPECT_THAT(offered, ElementsAre(0, 3));
}

TEST_F(Items, APumpkinIsCountedByItsRarity) {
    Fly();
    std::array<int, HalloweenItemTypeCount> expected{};
    for (int i = 0; i < 20; ++i) {
        // Notes the rarity before the step in which the aircraft collects the pumpkin.
        ++expected.at(Drop(ItemType::Halloween, Plane().Position()).Get<HalloweenItem>().type);
        Step();
    }
    EXPECT_EQ(HalloweenModeController::Instance()->halloweenItems, expected);
    // As the pumpkin shares its id with the second ship, this shows that none of the twenty was
    // taken for a ship.
    EXPECT_EQ(Plane().CurPlayer->PlayerIndex(), 0);
}

TEST_F(Items, APumpkinIsFlungInwardsAndBouncesFourTimesInEachOfItsLives) {
    Fly();
    // Moved away from the pumpkin's path, so that it isn't collected before its last bounce.
    Plane().SetPosition({0, 5});
    for (const float x : {-2.0f, 2.0f}) {
        const SceneObject& pumpkin = Drop(ItemType::Halloween, {x, 0});
        // A reference to the live value, so it shows the new velocity after each step.
        const Vec2& velocity = pumpkin.Get<Body>().Velocity;
        // The signs must differ: a pumpkin at -2 flies right and one at 2 flies left.
        EXPECT_LT(velocity.x * x, 0);
        std::vector<float> bounces;
        for (int step = 0; step < 1200 && pumpkin.ActiveSelf(); ++step) {
            const bool falling = velocity.y < 0;
            Step();
            // A bounce is a step that turns falling into rising, and the speed upwards right after
            // it is noted. The second pumpkin must start at 7 again and not go on from the first
            // one's count.
            if (falling && velocity.y > 0)
                bounces.push_back(velocity.y);
        }
        EXPECT_THAT(bounces, ElementsAre(7, 6, 5, 4));
        EXPECT_FALSE(pumpkin.ActiveSelf());
    }
}

TEST_F(Items, ACoinIsThrownThenFliesToTheAircraft) {
    Fly();
    Pickups::Current().ThrowCoin({0, 3}, {2, 0});
    Run(0.45f);
    const Vec2 thrown = Spawned<ItemPool>().at(0)->Position();
    EXPECT_GT(thrown.x, 1);
    // The height hasn't changed, so at 0.45 seconds the coin is still being thrown sideways.
    // Within the next second it must have reached the aircraft.
    EXPECT_EQ(thrown.y, 3);
    Run(1);
    EXPECT_THAT(Spawned<ItemPool>(), IsEmpty());
}

} // namespace
