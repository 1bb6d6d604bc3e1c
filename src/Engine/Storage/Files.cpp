#include "Engine/Storage/Files.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Mailbox.h"
#include "Engine/Core/Statics.h"
#include "Engine/Storage/FolderLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Engine {

namespace {

[[noreturn]] void FailTo(std::string_view verb, const std::string& path) {
    throw Error("Cannot {} {}: {}", verb, path, std::generic_category().message(errno));
}

class Descriptor : Pinned {
public:
    Descriptor(const std::string& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() {
        if (IsOpen()) {
            ::close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

bool IsRegularFile(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// Writes all of the text, however many calls the system takes for it. A failure names the file.
void WriteWhole(int descriptor, std::string_view text, const std::string& path) {
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count >= 0) {
            text.remove_prefix(count);
        } else if (errno != EINTR) {
            FailTo("write", path);
        }
    }
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

/// Whether a failure to open a name for writing comes from what stands there, rather than from the folder or the disk.
bool IsInTheWay(int failure) {
    switch (failure) {
    case EISDIR:
    case ELOOP:
    case ENXIO:
    case EACCES:
    case EPERM:
    case ETXTBSY:
    case EWOULDBLOCK:
    case EOPNOTSUPP:
        return true;
    default:
        return false;
    }
}

/// Opens the temporary file for a write, which is that name unless something stands there that cannot be opened as a
/// writable regular file: a folder, a link, a pipe, a file of another user or a read-only one. That is left alone,
/// since it is not certain to be ours, and the name is changed. A failure that the folder or the disk causes is kept
/// in errno. Every name is opened alike, so that the file gets the same mode whichever it is.
int CreateTemporary(std::string& temporary) {
    constexpr int MostNames = 100;
    const std::string first = temporary;
    for (int number = 2;; ++number) {
        // Not following a link, and not waiting for the reader of a pipe: either would write somewhere else.
        const int file =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (file >= 0) {
            if (IsRegularFile(file)) {
                return file;
            }
            ::close(file);
        } else if (const int failure = errno; !IsInTheWay(failure) || !Exists(temporary)) {
            errno = failure;
            return -1;
        }
        if (number > MostNames) {
            errno = EEXIST;
            return -1;
        }
        temporary = fmt::format("{}.{}", first, number);
    }
}

/// The first name of the form path.aside, path.aside.2 and so on that nothing stands at.
std::string AsideName(const std::string& path) {
    std::string aside = path + ".aside";
    for (int number = 2; Exists(aside); ++number) {
        aside = fmt::format("{}.aside.{}", path, number);
    }
    return aside;
}

/// Whether the path names the folder or something below it, as a string: the game makes every path of its data folder
/// from the folder's own. A folder named with a slash at its end is the same folder.
bool IsWithin(std::string_view path, std::string_view folder) {
    while (folder.size() > 1 && folder.ends_with('/')) {
        folder.remove_suffix(1);
    }
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

/// Makes a rename outlast a power cut. Some file systems cannot, and the new text is in place either way.
void FlushFolderOf(const std::string& path) {
    const Descriptor folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) {
        ::fsync(folder.Number());
    }
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    // Opening a pipe without waiting for a writer; a regular file reads as usual.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        FailTo("read", path);
    }
    if (!IsRegularFile(file.Number())) {
        throw Error("Cannot read {}: it is not a regular file", path);
    }
    const auto tooLarge = [&path] {
        return Error("Cannot read {}: it is larger than {} MiB", path, MostFileBytes >> 20);
    };
    struct stat status {};
    if (::fstat(file.Number(), &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > MostFileBytes) {
        throw tooLarge();
    }
    std::string text;
    std::array<char, 16384> block;
    // The size that the file claims is not trusted: some grow while they are read, and some claim none at all.
    while (const ssize_t count = ::read(file.Number(), block.data(), block.size())) {
        if (count > 0) {
            text.append(block.data(), count);
            if (text.size() > MostFileBytes) {
                throw tooLarge();
            }
        } else if (errno != EINTR) {
            FailTo("read", path);
        }
    }
    return text;
}

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// The file thread. It does all that it has been given before it ends.
class Files::Worker {
public:
    void Add(std::function<void()> work) {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(work));
        if (!_thread.joinable()) {
            _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        }
        _changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _queue.empty(); });
    }

    /// Operations whose routine has not been woken yet. Main thread only.
    int Unanswered = 0;

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
            const auto work = std::move(_queue.front());
            lock.unlock();
            work();
            lock.lock();
            _queue.pop_front();
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    /// The work under way stays in front until it is done.
    std::deque<std::function<void()>> _queue;
    std::jthread _thread;
};

/// One operation on the file thread. The thread shares the operation, as the routine may be stopped meanwhile.
struct Files::Background : Waiting<Background> {
    struct Operation {
        std::function<std::optional<std::string>()> Run;
        std::optional<std::string> Text;
        std::exception_ptr Failure;
    };

    template <class Run>
    Background(Worker& worker, Run run) : Thread(worker), Shared(std::make_shared<Operation>()) {
        Shared->Run = std::move(run);
    }

    void Wait(Waker waker) {
        ++Thread.Unanswered;
        Thread.Add([&thread = Thread, operation = Shared, mailbox = Mailbox::Main(), waker = std::move(waker)] {
            try {
                operation->Text = operation->Run();
            } catch (...) {
                operation->Failure = std::current_exception();
            }
            mailbox.Post([&thread, waker] {
                --thread.Unanswered;
                waker();
            });
        });
    }

    std::optional<std::string> await_resume() const {
        if (Shared->Failure) {
            std::rethrow_exception(std::exchange(Shared->Failure, nullptr));
        }
        return std::move(Shared->Text);
    }

    Worker& Thread;
    std::shared_ptr<Operation> Shared;
};

Files::Files() : _worker(std::make_unique<Worker>()) {}

Files::~Files() = default;

Files& Files::Current() {
    return Static<Files>();
}

void Files::Guard(FolderLock* lock) {
    _guarded = lock;
}

void Files::Pass(const std::string& path) {
    if (_guarded == nullptr || _guarded->Folder().empty()) {
        return;
    }
    const bool wasLost = _guarded->Loss().has_value();
    // Once the folder is another game's, so is every copy of this run's game elsewhere, such as a cloud folder that a
    // setting puts outside it: the other game writes there too.
    if (!wasLost && !IsWithin(path, _guarded->Folder())) {
        return;
    }
    // A loss is not told here: the run ends in failure with it, and that says it once.
    if (_guarded->Restore()) {
        ++_folderRemakes;
        Log::Warning("The data folder {} was taken away while the game ran. It has been made again, and the game is "
                     "saved there as before.",
                     _guarded->Folder());
    }
}

const std::optional<std::string>& Files::FolderLoss() const {
    static const std::optional<std::string> none;
    return _guarded != nullptr ? _guarded->Loss() : none;
}

void Files::ClearWay(const std::string& path) {
    Pass(path);
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        return;
    }
    const std::string aside = AsideName(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        FailTo("move aside what stands in place of", path);
    }
    Log::Warning("{} was not a regular file. It is kept as {}.", path,
                 std::filesystem::path(aside).filename().string());
}

std::optional<std::string> Files::Read(const std::string& path) {
    WaitUntilIdle();
    return ReadNow(path);
}

void Files::Write(const std::string& path, std::string_view text) {
    WaitUntilIdle();
    ClearWay(path);
    WriteNow(path, text);
}

std::size_t Files::Append(const std::string& path, std::string_view text) {
    ClearWay(path);
    // Not following a link, and not waiting for the reader of a pipe, which may have been put there since.
    const Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    if (!file.IsOpen()) {
        FailTo("write", path);
    }
    if (!IsRegularFile(file.Number())) {
        throw Error("Cannot write {}: it is not a regular file", path);
    }
    WriteWhole(file.Number(), text, path);
    struct stat status {};
    if (::fstat(file.Number(), &status) != 0) {
        FailTo("write", path);
    }
    return status.st_size;
}

bool Files::Rename(const std::string& path, const std::string& newPath) {
    WaitUntilIdle();
    Pass(path);
    Pass(newPath);
    if (!Exists(path)) {
        return false;
    }
    if (Exists(newPath)) {
        throw Error("Cannot move {} to {}: the name is taken", path, newPath);
    }
    if (::rename(path.c_str(), newPath.c_str()) != 0) {
        FailTo(fmt::format("move {} to", path), newPath);
    }
    return true;
}

void Files::MakeFolder(const std::string& path) {
    Pass(path);
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) {
        throw Error("Cannot make the folder {}: {}", path, failure.message());
    }
}

Task<std::optional<std::string>> Files::ReadAsync(std::string path) {
    Background reading(*_worker, [this, path = std::move(path)] { return ReadNow(path); });
    co_return co_await reading;
}

Routine Files::WriteAsync(std::string path, std::string text) {
    // On the main thread, when the write is asked for.
    ClearWay(path);
    Background writing(*_worker, [this, path = std::move(path), text = std::move(text)] {
        WriteNow(path, text);
        return std::nullopt;
    });
    co_await writing;
}

void Files::WaitUntilIdle() {
    _worker->WaitUntilIdle();
}

void Files::Finish() {
    while (_worker->Unanswered > 0) {
        WaitUntilIdle();
        Mailbox::Main().Collect();
        Mailbox::Main().RunCollected();
    }
}

void Files::SetStepHook(std::function<void(FileStep, const std::string&)> hook) {
    WaitUntilIdle();
    _stepHook = std::move(hook);
}

std::optional<std::string> Files::ReadNow(const std::string& path) const {
    Before(FileStep::Read, path);
    return ReadFile(path);
}

void Files::WriteNow(const std::string& path, std::string_view text) const {
    std::string temporary = path + ".tmp";
    // Only what this opened is removed after a failure: what stands in its way is not ours.
    bool isOpen = false;
    try {
        Before(FileStep::Create, path);
        const Descriptor file(CreateTemporary(temporary));
        if (!file.IsOpen()) {
            FailTo("write", path);
        }
        isOpen = true;
        Before(FileStep::Write, path);
        WriteWhole(file.Number(), text, path);
        Before(FileStep::Flush, path);
        if (::fsync(file.Number()) != 0) {
            FailTo("write", path);
        }
        Before(FileStep::Rename, path);
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            FailTo("replace", path);
        }
    } catch (...) {
        if (isOpen) {
            ::unlink(temporary.c_str());
        }
        throw;
    }
    FlushFolderOf(path);
}

void Files::Before(FileStep step, const std::string& path) const {
    if (_stepHook) {
        _stepHook(step, path);
    }
}

} // namespace Engine
