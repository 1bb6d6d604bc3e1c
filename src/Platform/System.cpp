#include "Platform/System.h"

#include "Engine/Core/Error.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace Platform {

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

Engine::Instant SystemClock::Now() const {
    return std::chrono::floor<Engine::Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(Engine::Instant instant) const {
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
    std::tm local{};
    ::localtime_r(&time, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

Engine::SystemLanguage UserLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!Environment(name).empty()) {
            return Engine::LanguageOfLocale(Environment(name));
        }
    }
    return Engine::SystemLanguage::Unknown;
}

std::string DefaultDataFolder() {
    if (Environment("XDG_DATA_HOME").starts_with('/')) {
        return fmt::format("{}/marigold-mall", Environment("XDG_DATA_HOME"));
    }
    if (Environment("HOME").empty()) {
        throw Engine::Error("There is no home folder to keep the saves in. Name a folder with --data-dir.");
    }
    return fmt::format("{}/.local/share/marigold-mall", Environment("HOME"));
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!failure && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        failure.assign(errno, std::generic_category());
    }
    if (failure) {
        throw Engine::Error("Cannot write to the data folder {} ({}). Allow that, or name another with --data-dir.",
                            folder, failure.message());
    }
    // On a file system that has no locks the game runs without one.
    _descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(_descriptor);
        throw Engine::Error("Another game is using the data folder {}. Close it, or name another with --data-dir.",
                            folder);
    }
}

DataFolderLock::~DataFolderLock() {
    ::close(_descriptor);
}

void KeepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    ::mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
    ::mallopt(M_MMAP_THRESHOLD, Megabyte / 4);
}

void ReturnFreedMemory() {
    constexpr std::size_t Kept = 8 << 20;
    ::malloc_trim(Kept);
}

DriverStartUp::DriverStartUp() : _errorOutput(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
#ifdef __SANITIZE_ADDRESS__
    __lsan_disable();
#endif
}

DriverStartUp::~DriverStartUp() {
    ::dup2(_errorOutput, STDERR_FILENO);
    ::close(_errorOutput);
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
    // What a driver still points to would look lost once the driver is unloaded.
    ::dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            ::dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

} // namespace Platform
