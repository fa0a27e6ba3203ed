// Pictures of everything that the game shows, to be looked at.
#pragma once

#include "playtest/script.h"

/// Writes contact sheets of the craft and the enemies, then plays the scripts in tools/playtest/gallery/, which walk
/// through the pages and battles. Only names that contain `filter` are made.
void WriteGallery(const ScriptOptions& options, const std::string& filter, ScriptFigures& figures);
