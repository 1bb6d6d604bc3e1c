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

/// The files that the game keeps. Operations take effect in the order they were asked for, whether they run at once
/// or on the file thread. A failure is an Error that names the file.
class Files : Pinned {
public:
    Files();
    ~Files();
    static Files& Current();

    /// Nothing if the file does not exist.
    std::optional<std::string> Read(const std::string& path);
    /// Writes a temporary file, flushes it and renames it: a reader meets the old text or the new, never a mix, and
    /// after a failure the old one is still there. The folder must exist. Something other than a file that stands
    /// where the temporary file goes is left alone, and a temporary file of another name is used.
    void Write(const std::string& path, std::string_view text);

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

    std::function<void(FileStep, const std::string&)> _stepHook;
    std::unique_ptr<Worker> _worker;
};

} // namespace Engine
