#include "Engine/Core/Log.h"

#include "Engine/Core/Statics.h"

#include <fcntl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <unistd.h>

#include <cerrno>

namespace Engine::Log {

namespace {

constexpr std::size_t ProblemsKept = 100;

/// Standard error as the program found it, taken before anything can point descriptor 2 elsewhere: drivers that the
/// platform silences while they look for a device may take seconds, on another thread, and the game's own lines must
/// still reach the player meanwhile.
const int Output = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);

/// Whole, or not at all: a reader that is gone or a full disk costs the line and nothing else.
void WriteOut(std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(Output, text.data(), text.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
}

class OutputSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        WriteOut({line.data(), line.size()});
    }

    void flush_() override {}
};

struct RunLog {
    RunLog() { Logger.set_pattern("%l: %v"); }

    spdlog::logger Logger{"run", std::make_shared<OutputSink>()};
    std::vector<std::string> Problems;
    int ProblemCount = 0;
};

} // namespace

void Write(Level level, std::string message) {
    auto& log = Static<RunLog>();
    if (level == Level::Info) {
        log.Logger.info(message);
        return;
    }
    log.Logger.log(level == Level::Warning ? spdlog::level::warn : spdlog::level::err, message);
    ++log.ProblemCount;
    if (log.Problems.size() < ProblemsKept) {
        log.Problems.push_back(std::move(message));
    }
}

void WriteLine(std::string_view line) {
    WriteOut(fmt::format("{}\n", line));
}

int ProblemCount() {
    return Static<RunLog>().ProblemCount;
}

const std::vector<std::string>& Problems() {
    return Static<RunLog>().Problems;
}

} // namespace Engine::Log
