/*
 * Moves an object with a skeleton's part by applying the part's motion, in each `LateUpdate`, to
 * the position and rotation taken in `OnAttach`. Later changes to these are overwritten.
 */
#include "engine/animation/part_follower.h"

void PartFollower::OnAttach() {
    if (!Object().Parent())
        throw std::logic_error(Object().Path() + " has no skeleton above it to follow");
    skeleton = Object().Parent()->Get<Skeleton>();
    restPosition = Object().LocalPosition();
    restRotation = Object().LocalRotation();
}

void PartFollower::LateUpdate() {
    const Affine& motion = skeleton->PartMotion(part);
    Object().SetLocalPosition(motion.Point(restPosition));
    if (follow == Follow::PositionAndRotation)
        Object().SetLocalRotation(restRotation + AngleOf(motion.x));
}
