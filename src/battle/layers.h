// What can touch what on the battlefield, and what is drawn over what.
#pragma once

#include "engine/physics/layers.h"
#include "engine/render/drawable.h"

/// Values of `SceneObject::Layer`. Bullets vanish on any contact, so the matrix in layers.cpp decides what they meet.
namespace BattleLayer {

enum : int {
    None,
    Aircraft,
    /// Also the drones' shots and the missiles.
    PlayerShot,
    CardShield,
    Pow,
    /// Enemies, rocks, and bosses' bodies and parts: all that is deadly to touch and can be shot.
    Hostile,
    GiftBox,
    BossShield,
    EnemyBullet,
};

/// For casts: what our beams stop at, and what hostile ones look for.
inline constexpr LayerMask Targets{Hostile, GiftBox, BossShield};
inline constexpr LayerMask AircraftOnly{Aircraft};

/// Hands the matrix to the engine.
void Connect();

} // namespace BattleLayer

/// A place in the painting order.
struct Depth {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    template <class T>
    T& Place(T& drawable, int above = 0) const {
        drawable.SetSorting(layer, order + above);
        return drawable;
    }
};

/// From back to front, with room between them. Hostile fire is above everything else in the field.
namespace Depths {

inline constexpr Depth Sky{SortingLayer::Background, 0};
inline constexpr Depth Scenery{SortingLayer::Background, 10};
inline constexpr Depth Boss{SortingLayer::Default, 10};
inline constexpr Depth Rock{SortingLayer::Default, 20};
inline constexpr Depth Enemy{SortingLayer::Default, 30};
inline constexpr Depth PlayerShot{SortingLayer::Default, 40};
inline constexpr Depth Drone{SortingLayer::Default, 50};
inline constexpr Depth Aircraft{SortingLayer::Default, 60};
inline constexpr Depth Effect{SortingLayer::Effects, 0};
inline constexpr Depth Pickup{SortingLayer::Effects, 10};
inline constexpr Depth Score{SortingLayer::Effects, 20};
inline constexpr Depth HostileFire{SortingLayer::Foreground, 0};

} // namespace Depths
