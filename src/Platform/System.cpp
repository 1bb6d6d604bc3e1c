/*
 * Wraps what the game asks of Linux and the C library: time, locale, data folder, allocator,
 * signals, and quiet while drivers start. The plain functions read or set state of the whole
 * process directly. DriverStartUp objects share one count under a lock, so that overlapping ones
 * on several threads redirect descriptor 2 once and restore it once.
 */
#include "Platform/System.h"

#include "Engine/Core/Error.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <mutex>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace Platform {

namespace {

/// Those alive on every thread: the first silences descriptor 2 and the last gives it back.
struct {
    std::mutex Mutex;
    int Count = 0;
    int ErrorOutput = -1;
} StartUps;

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

Engine::Instant SystemClock::Now() const {
    return std::chrono::floor<Engine::Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(Engine::Instant instant) const {
    // Floored, since truncation would take an instant before 1970 to the wrong second: -0.5
    // becomes -1, not 0.
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
    std::tm local{};
    ::localtime_r(&time, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

Engine::SystemLanguage UserLanguage() {
    // In order of precedence: the first that is set and not empty decides, and the later ones are
    // not tried even if it yields no known language.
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

void KeepFreedMemory() {
    // Setting the thresholds by hand also stops glibc from adjusting them as large blocks are
    // freed.
    constexpr int Megabyte = 1 << 20;
    ::mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
    ::mallopt(M_MMAP_THRESHOLD, Megabyte / 4);
}

void ReturnFreedMemory() {
    constexpr std::size_t Kept = 8 << 20;
    ::malloc_trim(Kept);
}

void SurviveFailedWrites() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

DriverStartUp::DriverStartUp() {
    {
        const std::scoped_lock lock(StartUps.Mutex);
        if (StartUps.Count++ == 0) {
            // Copied before descriptor 2 is overwritten, as the copy is the only way back to it.
            StartUps.ErrorOutput = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
            const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
#ifdef __SANITIZE_ADDRESS__
    // Counted per thread, unlike the redirection, so the object must end on the thread that made
    // it.
    __lsan_disable();
#endif
}

DriverStartUp::~DriverStartUp() {
    {
        const std::scoped_lock lock(StartUps.Mutex);
        if (--StartUps.Count == 0) {
            ::dup2(StartUps.ErrorOutput, STDERR_FILENO);
            ::close(StartUps.ErrorOutput);
        }
    }
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
    // What a driver still points to would look lost once the driver is unloaded.
    ::dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            ::dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero goes on to the next library.
            return 0;
        },
        nullptr);
#endif
}

} // namespace Platform
