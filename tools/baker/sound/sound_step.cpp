/*
 * Bakes each recipe as a job of its own, on all processors. Recipes are parsed even when nothing
 * has changed, since they name the scores whose content belongs to the job's inputs.
 */
#include "baker/sound/sound_step.h"

#include "baker/sound/render.h"

void BakeSound(Bakery& bakery) {
    const std::vector<fs::path> files = bakery.List("sound", ".sound");
    bakery.InParallel(files.size(), [&](std::size_t index) {
        const SoundRecipe recipe = SoundRecipe::Read(bakery.Sources() / files[index]);
        std::string inputs = ReadWhole(recipe.file);
        for (const SoundRecipe::Layer& layer : recipe.layers)
            if (!layer.score.empty())
                inputs += ReadWhole(layer.score);

        bakery.Make(files[index], inputs, [&] {
            // Relative to the output folder: sound/a.sound becomes sound/a.wav.
            const std::string wav = fs::path(files[index]).replace_extension(".wav");
            WriteWhole(bakery.Output() / wav, RenderSound(recipe));
            return Bakery::Outputs{wav};
        });
    });
}
