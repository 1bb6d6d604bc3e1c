#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The run's log, on standard error as the program found it at its start. Main thread only. A line that cannot be
/// written, to a pipe whose reader is gone or to a full disk, is lost alone: writing never fails.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string message);

/// A line as it is, without a level, also outside a run: a program's last word.
void WriteLine(std::string_view line);

/// How many warnings and errors this run has logged. A healthy run has none.
int ProblemCount();

/// The first hundred of them.
const std::vector<std::string>& Problems();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Log
