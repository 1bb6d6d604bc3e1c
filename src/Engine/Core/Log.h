#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

/// The run's log, on standard error. Main thread only.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string message);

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
