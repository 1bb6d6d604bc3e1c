#pragma once

#include "Engine/Core/Pinned.h"

#include <string>
#include <string_view>

namespace Support {

/// An empty folder that is removed with all in it.
class TemporaryFolder : Engine::Pinned {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    std::string operator/(std::string_view name) const;
    /// Makes the folders that the name holds.
    void Write(std::string_view name, std::string_view text) const;

private:
    std::string _path;
};

} // namespace Support
