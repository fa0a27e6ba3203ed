// The battle's view of the things that are dropped for the aircraft to collect.
#pragma once

#include "battle/seams/seam.h"
#include "data/levels/wave_data.h"

class Pickups : public Seam<Pickups> {
public:
    /// A pumpkin is flung into the air; any other item falls.
    virtual SceneObject& DropItem(ItemType type, Vec2 position) = 0;
    /// A coin that is thrown by `offset` and then flies to the aircraft. It is only a picture: it pays nothing.
    virtual void ThrowCoin(Vec2 position, Vec2 offset) = 0;
    virtual void ClearPickups() = 0;

protected:
    ~Pickups() = default;
};
