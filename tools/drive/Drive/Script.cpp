/*
 * Reads a script line by line and drives the game with it. RunScript wraps each line in a Call,
 * Run looks its first word up in the Commands table, and the entry's function takes its arguments
 * from the remaining Words and passes them on to the Driver or a player routine. Bad input is
 * thrown as an Engine::Error from wherever it is noticed, and RunScript adds the line number.
 * ScriptHelp prints the same table, so a new entry there is both runnable and documented.
 */
#include "Drive/Script.h"

#include "Drive/Driver.h"
#include "Drive/Monkey.h"
#include "Drive/Play.h"
#include "Drive/Tutorial.h"
#include "Engine/Storage/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

namespace Drive {

namespace {

// The carriage return is here for scripts with Windows line endings, as getline removes only the
// newline.
constexpr std::string_view Blanks = " \t\r";
/// Far beyond any sensible script, and small enough for every count that is made from a number.
constexpr double LargestNumber = 1e12;

/// What is left of a script's line.
class Words {
public:
    // Only views the line, which must outlive this object. A '#' cuts the line wherever it stands,
    // even within a path.
    explicit Words(std::string_view line) : _rest(line.substr(0, line.find('#'))) { Trim(); }

    bool IsEmpty() const { return _rest.empty(); }

    std::string_view Word() {
        const std::string_view word = Rest().substr(0, _rest.find_first_of(Blanks));
        _rest.remove_prefix(word.size());
        Trim();
        return word;
    }

    /// A path or a file name, which may hold blanks.
    std::string Text() {
        // Takes all that is left, so it can only be a command's last argument.
        std::string text(Rest());
        _rest = {};
        return text;
    }

    double Number() {
        const std::string_view word = Word();
        double number = 0;
        const auto [end, failure] = std::from_chars(word.begin(), word.end(), number);
        // The end check refuses trailing characters, as in "3x". from_chars also accepts "nan" and
        // "inf"; the negated comparison refuses NaN too, for which every ordered comparison is
        // false.
        if (failure != std::errc() || end != word.end() || !(std::abs(number) <= LargestNumber)) {
            throw Engine::Error("\"{}\" is not a usable number", word);
        }
        return number;
    }

    double Seconds() {
        const double seconds = Number();
        if (seconds < 0) {
            throw Engine::Error("Frames cannot run backwards");
        }
        return seconds;
    }

    Engine::Vector2 Point() {
        const double x = Number();
        return {x, Number()};
    }

private:
    std::string_view Rest() const {
        if (IsEmpty()) {
            throw Engine::Error("An argument is missing");
        }
        return _rest;
    }

    void Trim() {
        // In a line of nothing but blanks the search gives npos, which the minimum turns into the
        // full length. The next search then gives npos as well, and adding 1 wraps it to 0, so the
        // rest ends up empty.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
        _rest = _rest.substr(0, _rest.find_last_not_of(Blanks) + 1);
    }

    std::string_view _rest;
};

struct Call {
    Driver& Game;
    Words Arguments;
    std::ostream& Output;
    bool IsKilled = false;
};

struct Command {
    std::string_view Name;
    std::string_view Arguments;
    std::string_view Help;
    void (*Run)(Call& call);
};

void List(Call& call) {
    for (const std::string& path : Driver::List()) {
        call.Output << path << '\n';
    }
}

void Drag(Call& call) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified, and the two points could be swapped.
    const Engine::Vector2 from = call.Arguments.Point();
    call.Game.Drag(from, call.Arguments.Point());
}

constexpr Command Commands[] = {
    {"ready", "", "runs until start-up has finished and the start screen is gone", [](Call& c) { c.Game.Ready(); }},
    {"wait", "SECONDS", "runs frames", [](Call& c) { c.Game.Wait(c.Arguments.Seconds()); }},
    {"draw", "SECONDS", "runs frames and draws each", [](Call& c) { c.Game.Draw(c.Arguments.Seconds()); }},
    {"list", "", "prints the path of everything that a touch would reach", List},
    {"tap", "PATH", "touches that object, scrolling to it first", [](Call& c) { c.Game.Tap(c.Arguments.Text()); }},
    {"touch", "X Y", "touches a pixel, counted from the top left", [](Call& c) { c.Game.Touch(c.Arguments.Point()); }},
    {"drag", "X1 Y1 X2 Y2", "drags from one pixel to another", Drag},
    {"zoom", "FACTOR", "pinches", [](Call& c) { c.Game.Zoom(static_cast<float>(c.Arguments.Number())); }},
    {"back", "", "presses the back key", [](Call& c) { c.Game.Back(); }},
    {"away", "SECONDS", "pauses, moves the wall clock and resumes", [](Call& c) { c.Game.Away(c.Arguments.Number()); }},
    {"follow", "SECONDS", "follows the tutorial, at most for that long",
     [](Call& c) { FollowTutorial(c.Game, c.Arguments.Seconds()); }},
    {"play", "SECONDS", "plays as a sensible player would", [](Call& c) { Play(c.Game, c.Arguments.Seconds()); }},
    {"monkey", "SECONDS", "taps, drags and pauses at random", [](Call& c) { Monkey(c.Game, c.Arguments.Seconds()); }},
    {"shot", "FILE", "writes the frame as a PNG", [](Call& c) { c.Game.Shot(c.Arguments.Text()); }},
    {"report", "", "prints one line of JSON", [](Call& c) { c.Output << Engine::ToJson(c.Game.TakeReport()) << '\n'; }},
    {"kill", "", "ends at once, without a quit", [](Call& c) { c.IsKilled = true; }},
};

void Run(Call& call) {
    const std::string_view name = call.Arguments.Word();
    const auto* command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands)) {
        throw Engine::Error("There is no command \"{}\"; --help lists them", name);
    }
    command->Run(call);
    // What is left over shows only after the command has taken its share, so "wait 5 6" runs its 5
    // seconds and then fails.
    if (!call.Arguments.IsEmpty()) {
        throw Engine::Error("\"{}\" is one argument too many", call.Arguments.Word());
    }
}

} // namespace

ScriptEnd RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    // Blank lines and comments count too, so the number matches what an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        // The Call's words point into `line`, which stays unchanged until the next getline.
        Call call{driver, Words(line), output};
        if (call.Arguments.IsEmpty()) {
            continue;
        }
        try {
            Run(call);
        } catch (const std::exception& error) {
            throw Engine::Error("script line {}: {}", number, error.what());
        }
        // Whoever reads the output through a pipe gets the answer before the next line is waited
        // for. It also comes before the return on a kill, so no earlier output is left in the
        // buffer.
        output.flush();
        if (call.IsKilled) {
            return ScriptEnd::Kill;
        }
    }
    return ScriptEnd::LastLine;
}

std::string ScriptHelp() {
    std::string help = "Commands:\n";
    for (const Command& command : Commands) {
        // The name and its arguments are joined first and padded together, which lines up the help
        // texts as long as the pair fits into 20 characters.
        help += fmt::format("  {:<20}{}\n", fmt::format("{} {}", command.Name, command.Arguments), command.Help);
    }
    return help;
}

} // namespace Drive
