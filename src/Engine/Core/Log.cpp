#include "Engine/Core/Log.h"

#include "Engine/Core/Statics.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Engine::Log {

namespace {

constexpr std::size_t ProblemsKept = 100;

struct RunLog {
    RunLog() { Logger.set_pattern("%l: %v"); }

    spdlog::logger Logger{"run", std::make_shared<spdlog::sinks::stderr_sink_st>()};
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

int ProblemCount() {
    return Static<RunLog>().ProblemCount;
}

const std::vector<std::string>& Problems() {
    return Static<RunLog>().Problems;
}

} // namespace Engine::Log
