/*
 * Keeps the current analytics service in one shared connection, which Track looks up on every
 * call, so Use redirects only the events tracked after it.
 */
#include "Zelt/Analytics/AnalyticsService.h"

#include "Engine/Core/Statics.h"
#include "Services/Analytics.h"

namespace Zelt::Analytics::AnalyticsService {

namespace {

struct Connection {
    Services::IAnalytics* Service = &Services::LocalAnalytics::Current();
};

} // namespace

void Track(const std::string& eventName) {
    Engine::Static<Connection>().Service->LogEvent(eventName, eventName, 1);
}

void Use(Services::IAnalytics& service) {
    Engine::Static<Connection>().Service = &service;
}

} // namespace Zelt::Analytics::AnalyticsService
