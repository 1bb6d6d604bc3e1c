/*
 * Writes each event as one line of JSON to a file in the data folder, after the delay or failure
 * that Logging prescribes. LogEvent builds the line at once and hands it to Deliver, a routine,
 * which passes it on to Append, so the caller neither waits for the outcome nor hears of it.
 */
#include "Services/Analytics.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/Storage/Json.h"
#include "Engine/Timing/Clock.h"

namespace Services {

namespace {

struct LoggedEvent {
    /// Seconds since 1970.
    std::int64_t Time = 0;
    std::string Event;
    std::map<std::string, std::int64_t> Parameters;
};
BOOST_DESCRIBE_STRUCT(LoggedEvent, (), (Time, Event, Parameters))

} // namespace

LocalAnalytics::LocalAnalytics() : _file(Engine::Application::Current().DataFolder() + "/analytics.jsonl") {}

LocalAnalytics& LocalAnalytics::Current() {
    return Engine::Static<LocalAnalytics>();
}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    // Taken here and not in Deliver, so that a delayed event keeps the time at which it was
    // logged.
    const LoggedEvent event{.Time = std::chrono::floor<std::chrono::seconds>(Engine::Now()).time_since_epoch().count(),
                            .Event = name,
                            .Parameters = {{parameter, value}}};
    Engine::StartRoutine(*this, Deliver(Engine::ToJson(event) + '\n'));
}

Engine::Routine LocalAnalytics::Deliver(std::string line) {
    const bool arrives = co_await Consider(Logging);
    try {
        if (arrives) {
            Append(line);
        }
    } catch (const Engine::FolderLost&) {
        // The folder's loss has been told, and the run ends in failure.
    } catch (const Engine::Error& error) {
        if (!std::exchange(_hasComplained, true)) {
            Engine::Log::Warning("Analytics events are being lost: {}", error.what());
        }
    }
}

void LocalAnalytics::Append(const std::string& line) const {
    auto& files = Engine::Files::Current();
    // Appended without a flush, since waiting for the disk would cost a frame and a lost event costs nothing.
    if (files.Append(_file, line) > MostBytes) {
        std::string text = files.Read(_file).value_or("");
        // Keeps about the newer half, from the start of a line. Of 65600 bytes, the search begins
        // at 65600 - 32768 = 32832, and the cut falls after the first line break from there. For
        // an empty text nothing is found, and npos + 1 wraps to 0, which erases nothing.
        text.erase(0, text.find('\n', text.size() - std::min(text.size(), MostBytes / 2)) + 1);
        files.Write(_file, text);
    }
}

} // namespace Services
