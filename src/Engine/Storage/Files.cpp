#include "Engine/Storage/Files.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Mailbox.h"
#include "Engine/Core/Statics.h"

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

/// Opens the temporary file for a write, which is that name unless something other than a file stands there. Then
/// that is left alone, since it is not ours to remove, and the name is changed. Every name is opened alike, so that
/// the file gets the same mode whichever it is.
int CreateTemporary(std::string& temporary) {
    constexpr int MostNames = 100;
    const std::string first = temporary;
    for (int number = 2;; ++number) {
        // Not following a link, and not waiting for the reader of a pipe: either would write somewhere else.
        const int file =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (file >= 0 ? IsRegularFile(file) : errno != EISDIR && errno != ELOOP && errno != ENXIO) {
            return file;
        }
        if (file >= 0) {
            ::close(file);
        }
        if (number > MostNames) {
            errno = EEXIST;
            return -1;
        }
        temporary = fmt::format("{}.{}", first, number);
    }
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

std::optional<std::string> Files::Read(const std::string& path) {
    WaitUntilIdle();
    return ReadNow(path);
}

void Files::Write(const std::string& path, std::string_view text) {
    WaitUntilIdle();
    WriteNow(path, text);
}

Task<std::optional<std::string>> Files::ReadAsync(std::string path) {
    Background reading(*_worker, [this, path = std::move(path)] { return ReadNow(path); });
    co_return co_await reading;
}

Routine Files::WriteAsync(std::string path, std::string text) {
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
        while (!text.empty()) {
            const ssize_t count = ::write(file.Number(), text.data(), text.size());
            if (count >= 0) {
                text.remove_prefix(count);
            } else if (errno != EINTR) {
                FailTo("write", path);
            }
        }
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
