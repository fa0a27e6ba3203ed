/*
 * Reads the command line, opens the window and runs the game until it ends. One try block spans
 * the whole of main, so a failure at any step is logged, shown to the player and turned into exit
 * code 1.
 */
#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/host/display.h"
#include "engine/host/host.h"
#include "engine/render/sprite.h"
#include "engine/runtime.h"
#include "engine/storage/data_folder.h"
#include "screens/splash_scene.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <random>

int main(int argc, char** argv) try {
    RuntimeOptions run{.seed = std::random_device()()};
    DisplayOptions window{.title = "Ardentia"};

    CLI::App options("Ardentia, a vertical space shooter.");
    options.add_option("--data-dir", run.dataFolder, "The folder for the save, the settings and the log");
    options.add_option("--width", window.width, "Of the window")->check(CLI::Range(120, 8192));
    options.add_option("--height", window.height, "Of the window")->check(CLI::Range(160, 8192));
    // On a bad argument or --help this macro returns from main itself, so no window opens.
    CLI11_PARSE(options, argc, argv);
    if (run.dataFolder.empty())
        run.dataFolder = DataFolder::UserDefault();

    if (!std::filesystem::is_directory(Assets::Folder()))
        throw std::runtime_error("The game's assets are missing from " + Assets::Folder());
    // While the window opens.
    Sprite::ReadCatalogueAhead();
    Display display(window);
    display.ReadAhead(SplashArt());
    display.SetIcon("interface/logo/icon");
    Runtime runtime(run);
    Log::OpenFile(DataFolder::PathOf("ardentia.log"));
    Audio::OpenDevice();
    RegisterContent();
    StartGame();
    Host(display, runtime).Run();
    return 0;
} catch (const std::exception& error) {
    // The handler of a function try block runs after the locals are destroyed, so neither the
    // display nor the runtime exists here any more.
    Log::Error("{}", error.what());
    ShowStartFailure("Ardentia", std::string("游戏无法启动。\n\n") + error.what());
    return 1;
}
