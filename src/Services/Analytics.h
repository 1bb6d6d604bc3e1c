#pragma once

#include "Engine/Core/Lifetime.h"
#include "Services/Conduct.h"

#include <cstdint>
#include <string>

namespace Services {

/// Takes named events. There is no answer and nothing throws: an event that cannot be delivered is lost.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) = 0;
};

/// The stand-in. Each event is a line of JSON in "analytics.jsonl" in the data folder; nothing leaves the machine.
class LocalAnalytics final : public IAnalytics, private Engine::Lifetime {
public:
    /// Rather than grow beyond this, the file loses its older half.
    static constexpr std::size_t MostBytes = std::size_t{64} * 1024;

    LocalAnalytics();
    static LocalAnalytics& Current();

    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) override;

    const std::string& File() const { return _file; }

    Conduct Logging;

private:
    Engine::Routine Deliver(std::string line);
    void Append(const std::string& line) const;

    std::string _file;
    bool _hasComplained = false;
};

} // namespace Services
