// Turns a recipe into sound, through abc2midi, FluidSynth and SoX. One recipe always gives the same bytes.
#pragma once

#include "baker/sound/recipe.h"

/// Returns a WAV file. Throws an error that names the line of the layer at fault.
std::string RenderSound(const SoundRecipe& recipe);
