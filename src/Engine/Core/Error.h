#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Engine {

/// A failure whose message is fit to show as it is: what went wrong, and with which file.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace Engine
