#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Pinned.h"

#include <string>

namespace Engine {

/// Another run holds the folder.
class FolderTaken final : public Error {
public:
    using Error::Error;
};

/// Holds a folder for one run alone, so that no two write the same files. The system lets go of it when the process
/// ends in whatever way, so a kill leaves nothing behind; a process made by fork shares it. On a file system that has
/// no locks, nothing is held.
class FolderLock : Pinned {
public:
    /// Makes the folder if it is missing; an empty path holds nothing. An Error that names the folder if it cannot be
    /// written to, and FolderTaken if another run holds it.
    explicit FolderLock(std::string folder);
    ~FolderLock();

    /// Makes the folder again if the one that was held is no longer there, and holds the new one, with the failures
    /// above. True if it had to.
    bool Restore();

private:
    void Take();
    bool IsHeld() const;

    std::string _folder;
    int _descriptor = -1;
};

} // namespace Engine
