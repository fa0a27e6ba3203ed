// Sets up moments of a battle that would take long to reach by playing, so that they can be looked at.
#pragma once

/// Brings boss `number` into the running battle in place of its waves, which stop. With an `attack` above 0 it runs
/// that attack alone, again and again; with 0, its own attack loop.
void StageBoss(int number, int attack);
