/*
 * Turns the command line into driver options, a script name and a function that makes a save, then
 * launches the game and feeds it the script. The parsers for moment, size and language run inside
 * CLI11_PARSE, so a bad value ends the program before a driver exists. What Run throws later is
 * printed to standard error and gives exit code 1.
 */
#include "Drive/Driver.h"
#include "Drive/LateGame.h"
#include "Drive/Script.h"
#include "Drive/Tutorial.h"
#include "Engine/Core/Error.h"
#include "Engine/Input/Screen.h"

#include <CLI/CLI.hpp>

#include <ctime>
#include <fstream>
#include <iostream>

namespace {

Engine::Instant ParseInstant(const std::string& text) {
    std::tm fields{};
    const char* end = ::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    // The parse must end at the end of the text, so anything after the Z is refused. tm_year
    // counts from 1900, which makes 1601, the earliest year accepted, -299 here.
    if (end == nullptr || *end != '\0' || fields.tm_year + 1900 < 1601) {
        throw CLI::ValidationError("--now", "expected a moment such as 2026-01-01T12:00:00Z");
    }
    // timegm reads the fields as UTC, as the Z demands; mktime would shift them by the local time
    // zone.
    return std::chrono::sys_seconds(std::chrono::seconds(::timegm(&fields)));
}

Engine::Vector2 ParseSize(const std::string& text) {
    const auto size = Engine::ParseScreenSize(text);
    if (!size) {
        throw CLI::ValidationError("--size", "expected pixels such as 486x1080");
    }
    return *size;
}

Engine::SystemLanguage ParseLanguage(const std::string& name) {
    const auto language = Engine::LanguageNamed(name);
    if (!language) {
        throw CLI::ValidationError("--language", "expected a language's English name, such as German");
    }
    return *language;
}

/// Makes the save to start from. Null keeps what the data folder holds.
using SaveMaker = Game::Core::Data::GameInfoStateData (*)();

void Run(const Drive::Driver::Options& options, const std::string& scriptFile, SaveMaker makeSave) {
    std::ifstream file;
    // Opened before the driver is constructed, so an unreadable script fails before the game is
    // touched. For "-" the file stays closed, which later selects standard input.
    if (scriptFile != "-") {
        file.open(scriptFile);
        if (!file) {
            throw Engine::Error("Cannot read the script {}", scriptFile);
        }
    }
    Drive::Driver driver(options);
    // Planted ahead of the launch, so that the game starts from this save.
    if (makeSave != nullptr) {
        Drive::Driver::PlantSave(makeSave());
    }
    // Before the script, so that a mistake in the content is told as such and not as one of a line of the script.
    driver.LaunchOnce();
    // A script that ends in another way than by its last line skips Quit.
    if (Drive::RunScript(driver, file.is_open() ? file : std::cin, std::cout) == Drive::ScriptEnd::LastLine) {
        driver.Quit();
    }
}

} // namespace

int main(int argc, char** argv) {
    Drive::Driver::Options options;
    std::string script;
    SaveMaker makeSave = nullptr;

    CLI::App command("Plays Marigold Mall from a script, without a window.", "marigold-drive");
    command.footer(Drive::ScriptHelp());
    command.add_option("--data-dir", options.DataFolder, "Where the game keeps its saves")->required();
    command.add_option("--content", options.ContentFolder, "Other content than the game's own");
    command.add_option("--seed", options.Seed, "Seeds the game's random source");
    command.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.Now = ParseInstant(text); },
        "The wall clock at the start (2026-01-01T12:00:00Z)");
    command.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.Size = ParseSize(text); }, "The screen (486x1080)");
    command.add_option_function<std::string>(
        "--language", [&](const std::string& name) { options.DeviceLanguage = ParseLanguage(name); },
        "The device's language (English)");
    // This flag and the next set the same pointer, so one save at most is planted even if both are
    // given.
    command.add_flag_callback(
        "--late-game", [&] { makeSave = Drive::LateGame; }, "Replaces the save with a mall that has everything");
    command.add_flag_callback(
        "--no-tutorial", [&] { makeSave = Drive::NewGameWithoutTutorial; },
        "Replaces the save with a new game that skips the tutorial");
    command.add_option("SCRIPT", script, "A file with one command a line, or - for standard input")->required();
    CLI11_PARSE(command, argc, argv);

    try {
        Run(options, script, makeSave);
    } catch (const std::exception& error) {
        std::cerr << "marigold-drive: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
