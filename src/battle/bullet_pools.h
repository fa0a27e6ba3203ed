// The pools of the three kinds of projectile.
#pragma once

#include "framework/pools/base_pool.h"

/// All that the aircraft and its card fire.
class BulletPool : public BasePool<BulletPool> {};

class DroneBulletPool : public BasePool<DroneBulletPool> {};

/// All that enemies and bosses fire.
class EnemyBulletPool : public BasePool<EnemyBulletPool> {};
