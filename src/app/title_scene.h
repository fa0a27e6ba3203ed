// The first thing that a player sees: the logo over a fighter in flight.
#pragma once

class SceneObject;

void BuildTitleScene(SceneObject& root);
