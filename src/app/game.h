// The wiring of the whole game, for whoever holds a `Runtime`: the program itself, and the tools that play it.
#pragma once

/// Makes every template and scene known. Nothing is created or read from the save yet.
void RegisterContent();

/// Wakes the services that last for the whole run, and loads the first scene.
void StartGame();
