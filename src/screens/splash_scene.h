// The first thing that a player sees: the logo over a fighter in flight, for two seconds.
#pragma once

#include "engine/scene/component.h"

class SplashScene : public Component {
    void OnAttach() override;
    void Start() override;
};

/// The art of the splash's first frame. Its pages can be read while the game loads.
const std::vector<std::string>& SplashArt();

/// The slowly sliding stars behind the splash and the menus.
void AddMenuSky(SceneObject& root);
