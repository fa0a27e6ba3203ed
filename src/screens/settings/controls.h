// The controls of the player's settings, which the settings and the pause share. Each shows its setting and changes it.
#pragma once

class SceneObject;

/// Music, sound, the way of steering and its sensitivity, over the top 740 units of a dialog's panel.
void AddSettingControls(SceneObject& panel);
