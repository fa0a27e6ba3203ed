/*
 * Moves a kinematic body along a path by tween and checks where it stands while the tween runs and
 * after it is killed.
 */
#include "engine/physics/body.h"
#include "framework/utilities/tween_extensions.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using TweenExtensionsTest = EngineTest;

TEST_F(TweenExtensionsTest, APathMovesTheBodyWithThePhysicsStepAndIsKilledByItsObject) {
    SceneObject& object = SceneObject::Create("mover");
    object.Add<Body>().SetKinematic(true);
    // Six units in one second are 0.1 per sixtieth. Forty of these make 4, or y = 1 on the second
    // leg, and the body trails by one move at 0.9. Once killed, it reaches 1 and never goes on to
    // 3.
    TweenExtensions::TweenPathBody(object, {{3, 0}, {3, 3}}, 1, PathType::Linear, 0).Ease(Ease::Linear);
    Step(40);
    EXPECT_THAT(object.Position(), Near(3, 0.9f));
    Tween::KillAll(object);
    Step(10);
    EXPECT_THAT(object.Position(), Near(3, 1));
}

} // namespace
