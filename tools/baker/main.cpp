// Turns the sources under assets/ into what the game loads. The build runs it; it redoes only what has changed.
#include "baker/art/art.h"
#include "baker/bakery.h"
#include "baker/sound/sound_step.h"

#include <fmt/core.h>

namespace {

void CopyData(Bakery& bakery) {
    // List gives paths relative to the sources, so each one serves twice: data/a/b is read below
    // the source folder and lands as data/a/b in the output.
    for (const fs::path& file : bakery.List("data"))
        bakery.Copy(bakery.Sources() / file, file);
}

void CopyFonts(Bakery& bakery) {
    bakery.Copy(TITLE_FONT, "fonts/title.ttf");
    bakery.Copy(BODY_FONT, "fonts/body.ttc");
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "Usage: baker SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    Bakery bakery(argv[1], argv[2]);
    CopyData(bakery);
    CopyFonts(bakery);
    BakeArt(bakery);
    BakeSound(bakery);

    // Has to follow the last step: Finish removes output that this run did not account for, so the
    // files of a step called later would count as stale.
    const std::vector<std::string> errors = bakery.Finish();
    for (const std::string& error : errors)
        fmt::print(stderr, "error: {}\n", error);
    if (bakery.JobsRun() > 0)
        fmt::print("Assets baked: {}\n", bakery.JobsRun());
    return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
