// What the player floor adds to the game's content and to a battle scene.
#pragma once

class SceneObject;

/// Ships, drones and their shots.
void RegisterPlayerTemplates();

/// The aircraft with its ships and drones, the card's effects and the pool of pickups.
void BuildAircraft(SceneObject& root);
