#include "battle/battlefield.h"

#include "battle/backgrounds/background.h"
#include "battle/bullet_pools.h"
#include "battle/bullets/enemy_bullet.h"
#include "battle/effects/effect_pool.h"
#include "battle/effects/particle_behaviours.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/flow/endless_mode_controler.h"
#include "battle/flow/game_controller.h"
#include "battle/flow/halloween_mode_controller.h"
#include "battle/flow/normal_mode_controler.h"
#include "battle/waves/path_manager.h"
#include "data/tables/item_tables.h"
#include "engine/effects/particle_effect.h"
#include "engine/render/camera.h"

namespace {

/// Each on an object of its own, named after it.
template <class... T>
void AddEach(SceneObject& root) {
    (root.AddChild(TypeName(typeid(T))).template Add<T>(), ...);
}

/// Reads what a battle may come to show, its effects, pickups and their table, before it starts, so that no frame of it
/// waits on a file. The pages of their pixels are preloaded with the background.
void WarmBattleAssets() {
    Assets::LoadAll<ParticleEffect>("Particles");
    Assets::LoadAll<Sprite>("battle");
    ItemsData::Instance();
}

} // namespace

void RegisterBattleTemplates() {
    RegisterEffectTemplates();
    RegisterBackgroundTemplates();
    RegisterBulletTemplates();
    RegisterEnemyTemplates();
}

void BuildBattlefield(SceneObject& root) {
    WarmBattleAssets();
    AddEach<Camera, PathManager, LevelManager, BackgroundInGameController, EffectStartGame>(root);
    AddEach<EffectPool, ScoreJumpPool, EnemyPool, BulletPool, EnemyBulletPool, DroneBulletPool>(root);
    AddEach<NormalModeControler, EndlessModeControler, HalloweenModeController, GameController>(root);
}
