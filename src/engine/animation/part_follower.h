// Makes a muzzle or a collider ride on a part of a skeleton. Its object is a child of the skeleton's, and is placed
// where it belongs in the setup pose before this is added:
//
//     view.AddChild("Muzzle", {0.8f, -0.4f}).Add<PartFollower>("gun_right");
#pragma once

#include "engine/animation/skeleton.h"

class PartFollower : public Component {
public:
    enum class Follow { PositionAndRotation, Position };

    explicit PartFollower(std::string part, Follow follow = Follow::PositionAndRotation)
        : part(std::move(part)), follow(follow) {}

protected:
    void OnAttach() override;

private:
    void LateUpdate() override;

    std::string part;
    Follow follow = Follow::PositionAndRotation;
    Handle<Skeleton> skeleton;
    Vec2 restPosition;
    float restRotation = 0;
};
