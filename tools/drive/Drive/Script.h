#pragma once

#include <iosfwd>
#include <string>

namespace Drive {

class Driver;

enum class ScriptEnd { LastLine, Kill };

/// Carries out one command a line, each as soon as it has been read; `#` starts a comment. A command that cannot be
/// carried out is an Engine::Error with its line number. Ending the run is left to the caller.
ScriptEnd RunScript(Driver& driver, std::istream& script, std::ostream& output);

/// The commands and what they do, one a line.
std::string ScriptHelp();

} // namespace Drive
