/*
 * Holds a data folder for one game by keeping it open under an exclusive flock. Restore compares
 * the held folder with what the path names now, and takes the path again if they differ. A loss is
 * final: once it is recorded, each later Restore throws it again.
 */
#include "Engine/Storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace Engine {

namespace fs = std::filesystem;

FolderLock::FolderLock(std::string folder) : _folder(std::move(folder)) {
    if (!_folder.empty()) {
        Take();
    }
}

FolderLock::~FolderLock() {
    Release();
}

bool FolderLock::IsHeld() const {
    // The folder that is held cannot be given to another while it is open, so the numbers tell it apart from a new one.
    struct stat held {};
    struct stat named {};
    return _descriptor >= 0 && ::fstat(_descriptor, &held) == 0 && ::stat(_folder.c_str(), &named) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// True only if the folder had to be taken again. Failures of Take other than FolderTaken pass
// through without a recorded loss, so a later call tries again.
bool FolderLock::Restore() {
    if (_folder.empty()) {
        return false;
    }
    if (_loss) {
        throw FolderLost("{}", *_loss);
    }
    if (IsHeld()) {
        return false;
    }
    Release();
    std::error_code ignored;
    // Asked before Take, which creates a missing folder and would make this true every time.
    const bool isReplaced = fs::exists(fs::symlink_status(_folder, ignored));
    try {
        Take();
    } catch (const FolderTaken&) {
        _loss = fmt::format("Another game holds the data folder {} since it was taken away from this one, and nothing "
                            "more of this run is written there",
                            _folder);
        throw FolderLost("{}", *_loss);
    }
    // Held now, so that no game can begin to write there while this looks; one that wrote there and ended has left
    // its files.
    if (isReplaced && !fs::is_empty(_folder, ignored)) {
        // Reached also when the folder cannot be listed, as is_empty then gives false. An empty
        // replacement is kept.
        Release();
        _loss = fmt::format("The data folder {} was taken away while the game ran, and another with files of its own "
                            "stands in its place now, so nothing more of this run is written there",
                            _folder);
        throw FolderLost("{}", *_loss);
    }
    return true;
}

void FolderLock::Take() {
    std::error_code failure;
    fs::create_directories(_folder, failure);
    // create_directories also succeeds on a folder that was there already, whatever its
    // permissions, so access is asked as well.
    if (!failure && ::access(_folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        failure.assign(errno, std::generic_category());
    }
    if (!failure) {
        _descriptor = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_descriptor < 0) {
            failure.assign(errno, std::generic_category());
        }
    }
    if (failure) {
        throw Error("Cannot write to the data folder {} ({}). Allow that, or name another with --data-dir.", _folder,
                    failure.message());
    }
    // Without LOCK_NB this would wait until the other game lets go.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Release();
        throw FolderTaken("Another game is using the data folder {}. Close it, or name another with --data-dir.",
                          _folder);
    }
}

void FolderLock::Release() {
    // Closing gives up the flock, and the -1 left behind makes a second call do nothing.
    if (_descriptor >= 0) {
        ::close(std::exchange(_descriptor, -1));
    }
}

} // namespace Engine
