// The platform's part in the start of the game.
#pragma once

/// Wakes the publisher and ad bridges, the remote switches and the sound, which all last for the run. Call it once,
/// before the first scene. The host is the desktop's, unless another was installed before.
void StartPlatform();
