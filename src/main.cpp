/*
 * Reads the command line, checks that the data folder is free, and runs the game on the desktop
 * until it ends. ReadOptions gives the settings, or nothing when there is no game to start, and
 * Play builds the clock, the desktop and the application from them. Failures travel as exceptions
 * up to main, which logs them and turns them into the exit code.
 */
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Screen.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/Storage/Resources.h"
#include "Platform/Desktop.h"
#include "Platform/Pictures.h"
#include "Platform/System.h"
#include "Scenes/Scenes.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

struct Options {
    std::string DataFolder;
    // Holds unless --content replaces it.
    std::string ContentFolder = Engine::Resources::DefaultFolder();
    // Empty when no size was asked for, and handed to the desktop as it is.
    std::optional<Engine::Vector2Int> Size;
};

/// Nothing if the command line only asked for the help or the version, which has been printed then.
std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    CLI::App command("Marigold Mall: grow one corner café into a busy little shopping mall.", "marigold");
    command.set_version_flag("--version", fmt::format("Marigold Mall {}", Engine::Application::Version()));
    command.add_option("--data-dir", options.DataFolder, "Where the saves are kept ($XDG_DATA_HOME/marigold-mall)")
        ->type_name("DIR");
    command.add_option("--content", options.ContentFolder, "Other content than the game's own")->type_name("DIR");
    const auto readSize = [&options](const std::string& text) {
        options.Size = Engine::ParseScreenSize(text);
        if (!options.Size) {
            // A parse error like the library's own, so the handler below rewords it too: "--size:
            // expected pixels such as 486x1080. Try --help."
            throw CLI::ValidationError("--size", "expected pixels such as 486x1080");
        }
    };
    command.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
    command.footer("The left mouse button is a finger, the wheel zooms, and Escape goes back.");
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions, and this prints their text. Success is
        // itself a ParseError, so its handler has to come first, or --help would be reported as a
        // failure.
        command.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Engine::Error("{}. Try --help.", error.what());
    }
    // Filled in after parsing, so the default folder is asked for only when none was given.
    if (options.DataFolder.empty()) {
        options.DataFolder = Platform::DefaultDataFolder();
    }
    return options;
}

void Play(const Options& options) {
    // Tried before the window opens, so that a second game on the folder is refused without one; the run holds it.
    { const Engine::FolderLock trial(options.DataFolder); }
    // Locals are destroyed in reverse order, so the clock and the desktop outlive the application
    // that uses them.
    const Platform::SystemClock clock;
    Platform::Desktop desktop(options.Size);
    Engine::Application application({.WallClock = clock,
                                     .DataFolder = options.DataFolder,
                                     .ContentFolder = options.ContentFolder,
                                     .Seed = std::random_device()(),
                                     .DeviceLanguage = Platform::UserLanguage()});
    Platform::CheckPictures();
    desktop.Run(application, Scenes::Launch);
}

} // namespace

int main(int argc, char** argv) {
    // Standard error may be a pipe whose reader has gone: the game goes on, and saves at its end.
    Platform::SurviveFailedWrites();
    try {
        // Without options there is nothing to play, and the program ends with 0.
        if (const auto options = ReadOptions(argc, argv)) {
            Play(*options);
        }
    } catch (const Engine::FolderTaken& error) {
        // Caught ahead of the general handler, because a folder in use is also passed to
        // ShowFailure, while other errors are just logged.
        Engine::Log::WriteLine(fmt::format("marigold: {}", error.what()));
        Platform::ShowFailure(error.what());
        return 1;
    } catch (const std::exception& error) {
        Engine::Log::WriteLine(fmt::format("marigold: {}", error.what()));
        return 1;
    }
    return 0;
}
