#pragma once

#include <string>

namespace Services {
class IAnalytics;
}

namespace Zelt::Analytics::AnalyticsService {

/// Reports an event, with one parameter of the same name and the value 1.
void Track(const std::string& eventName);

/// Reports to this service, which outlives the run's scenes, in place of the local stand-in.
void Use(Services::IAnalytics& service);

} // namespace Zelt::Analytics::AnalyticsService
