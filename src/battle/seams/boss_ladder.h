// The battle's view of the boss ladder, which runs its own fights.
#pragma once

#include "battle/seams/seam.h"

class BossLadder : public Seam<BossLadder> {
public:
    virtual void StartGame() = 0;

protected:
    ~BossLadder() = default;
};
