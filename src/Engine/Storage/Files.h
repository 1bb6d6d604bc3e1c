#pragma once

#include "Engine/Timing/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// No file that the game reads comes near this; a larger one is taken for a mistake rather than read.
inline constexpr std::size_t MostFileBytes = 64 << 20;

/// The whole file, or nothing if it does not exist. One that exists but cannot be read is an Error, and so is
/// anything but a regular file (a pipe or a device, which could block or never end) and a file of more than
/// MostFileBytes.
std::optional<std::string> ReadFile(const std::string& path);

/// The folder that holds the running program.
std::string ProgramFolder();

enum class FileStep { Read, Create, Write, Flush, Rename };

class FolderLock;

/// The files that the game keeps. Operations take effect in the order they were asked for, whether they run at once
/// or on the file thread. A failure is an Error that names the file.
///
/// Every change below a guarded folder passes one gate when it is asked for: the folder is made again if it was taken
/// away, and once another game holds it, nothing passes for the rest of the run (FolderLost). A file is only ever
/// written as a regular file, opened without following a link or waiting for a pipe; whatever else stands in its
/// place, a pipe, a link, a folder, is first kept under its name plus ".aside", ".aside.2" and so on.
class Files : Pinned {
public:
    Files();
    ~Files();
    static Files& Current();

    /// The folder that the gate guards, or none. The lock outlives this.
    void Guard(FolderLock* lock);
    /// Lets a change of that path through the gate now, or throws why not.
    void Pass(const std::string& path);
    /// How often the guarded folder has been made again.
    int FolderRemakes() const { return _folderRemakes; }
    /// Why nothing passes the gate any more, once the guarded folder was lost to another game.
    const std::optional<std::string>& FolderLoss() const;

    /// Nothing if the file does not exist.
    std::optional<std::string> Read(const std::string& path);
    /// Writes a temporary file, flushes it and renames it: a reader meets the old text or the new, never a mix, and
    /// after a failure the old one is still there. The folder must exist. Whatever stands where the temporary file
    /// goes and cannot be opened for writing, a folder, a link, a pipe, another user's file or a read-only one, is
    /// left alone, and a temporary file of another name is used.
    void Write(const std::string& path, std::string_view text);
    /// Adds the text at the end of the file, which is made if it is missing: at once, without waiting for the file
    /// thread or the disk, for a log that is written nowhere else. Returns the file's size afterwards.
    std::size_t Append(const std::string& path, std::string_view text);
    /// Gives the file another name, in place of nothing: false if it does not exist, and an Error if the name is
    /// taken or the file cannot be moved.
    bool Rename(const std::string& path, const std::string& newPath);
    /// Makes the folder and those above it that are missing; an Error if it cannot.
    void MakeFolder(const std::string& path);

    /// The same on the file thread. The awaiting routine goes on in a later frame.
    Task<std::optional<std::string>> ReadAsync(std::string path);
    Routine WriteAsync(std::string path, std::string text);

    /// Blocks until the file thread has nothing to do. A host that calls this between frames makes every
    /// asynchronous operation end in the frame after it began.
    void WaitUntilIdle();
    /// Also lets the awaiting routines go on now, and finishes what they start.
    void Finish();

    /// For tests: called before each step, on the thread that takes it. What it throws is the step's failure.
    void SetStepHook(std::function<void(FileStep, const std::string& path)> hook);

private:
    class Worker;
    struct Background;

    std::optional<std::string> ReadNow(const std::string& path) const;
    void WriteNow(const std::string& path, std::string_view text) const;
    void Before(FileStep step, const std::string& path) const;
    /// Passes the gate, and keeps aside what stands at the path if it is not a regular file.
    void ClearWay(const std::string& path);

    std::function<void(FileStep, const std::string&)> _stepHook;
    std::unique_ptr<Worker> _worker;
    FolderLock* _guarded = nullptr;
    int _folderRemakes = 0;
};

} // namespace Engine
