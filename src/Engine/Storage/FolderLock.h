#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Pinned.h"

#include <optional>
#include <string>

namespace Engine {

/// Another run holds the folder.
class FolderTaken final : public Error {
public:
    using Error::Error;
};

/// The folder that this run held was taken away, and what stands in its place now belongs to another game. Nothing of
/// this run may be written there again, since it would write over that game.
class FolderLost final : public Error {
public:
    using Error::Error;
};

/// Holds a folder for one run alone, so that no two write the same files. The system lets go of it when the process
/// ends in whatever way, so a kill leaves nothing behind; a process made by fork shares it. On a file system that has
/// no locks, nothing is held against another run, but a folder put in the place of this one is still told apart.
class FolderLock : Pinned {
public:
    /// Makes the folder if it is missing; an empty path holds nothing. An Error that names the folder if it cannot be
    /// written to, and FolderTaken if another run holds it.
    explicit FolderLock(std::string folder);
    ~FolderLock();

    const std::string& Folder() const { return _folder; }
    /// Whether the folder that the path names now is the one that this holds. False once it was taken away, whatever
    /// has been put in its place.
    bool IsHeld() const;
    /// Makes the folder again if the one that was held is no longer there, and holds the new one; true if it had to.
    /// An Error if it cannot be made. FolderLost if another run holds the folder in its place, or one that is not
    /// empty stands there: then and on every later call, as that folder is another game's for the rest of the run.
    bool Restore();
    /// Why the folder was lost, once it was.
    const std::optional<std::string>& Loss() const { return _loss; }

private:
    void Take();
    void Release();

    std::string _folder;
    int _descriptor = -1;
    std::optional<std::string> _loss;
};

} // namespace Engine
