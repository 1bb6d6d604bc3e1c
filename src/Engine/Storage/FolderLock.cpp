#include "Engine/Storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace Engine {

FolderLock::FolderLock(std::string folder) : _folder(std::move(folder)) {
    if (!_folder.empty()) {
        Take();
    }
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

bool FolderLock::Restore() {
    if (_folder.empty() || IsHeld()) {
        return false;
    }
    if (_descriptor >= 0) {
        ::close(std::exchange(_descriptor, -1));
    }
    Take();
    return true;
}

void FolderLock::Take() {
    std::error_code failure;
    std::filesystem::create_directories(_folder, failure);
    if (!failure && ::access(_folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        failure.assign(errno, std::generic_category());
    }
    if (failure) {
        throw Error("Cannot write to the data folder {} ({}). Allow that, or name another with --data-dir.", _folder,
                    failure.message());
    }
    _descriptor = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(std::exchange(_descriptor, -1));
        throw FolderTaken("Another game is using the data folder {}. Close it, or name another with --data-dir.",
                          _folder);
    }
}

bool FolderLock::IsHeld() const {
    // The folder that is held cannot be given to another while it is open, so the numbers tell it apart from a new one.
    struct stat held {};
    struct stat named {};
    if (_descriptor < 0 || ::fstat(_descriptor, &held) != 0) {
        std::error_code ignored;
        return std::filesystem::is_directory(_folder, ignored);
    }
    return ::stat(_folder.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

} // namespace Engine
