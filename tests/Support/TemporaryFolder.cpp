/*
 * Makes a uniquely named folder under the system's temporary one, resolves and writes files in it,
 * and removes it at the end.
 */
#include "Support/TemporaryFolder.h"

#include "Engine/Core/Error.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "marigold-XXXXXX") {
    // The call replaces the six X's in place, so _path holds the real name only from here on.
    if (::mkdtemp(_path.data()) == nullptr) {
        throw Engine::Error("Cannot make {}", _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TemporaryFolder::operator/(std::string_view name) const {
    return fs::path(_path) / name;
}

void TemporaryFolder::Write(std::string_view name, std::string_view text) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace Support
