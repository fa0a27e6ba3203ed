// What the battle floor adds to the game's content and to a battle scene.
#pragma once

class SceneObject;

/// Effects, backgrounds, enemies, rocks and hostile bullets.
void RegisterBattleTemplates();

/// The camera, background, pools and controllers. The scene must also offer the seams of battle/seams/.
void BuildBattlefield(SceneObject& root);
