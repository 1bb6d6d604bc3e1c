/*
 * Replaces the whole set of reminders each time the player may be leaving or the language changes.
 * OnAwake ties Schedule to those events and runs it once at the start. Schedule clears what was
 * planned, then sends each configured entry with freshly looked-up texts and a time counted from
 * that moment. While the component is enabled, a reminder that arrives is cancelled by its id.
 */
#include "Zelt/Notification/Notification.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Services/Reminders.h"
#include "Zelt/Localization/Localization.h"

namespace Zelt::Notification {

namespace {

constexpr auto ChannelId = "generalNotifications";

} // namespace

// The parts add up: 1 day, 2 hours and 30 minutes give 86400 + 7200 + 1800 = 95400 seconds.
std::chrono::seconds DateTimeNotificationData::GetTimeSpan() const {
    return std::chrono::days(Days) + std::chrono::hours(Hours) + std::chrono::minutes(Minutes);
}

// Looks at the sum alone, so 1 day and -1 hour would pass here; the sign of each part is the
// business of Senses.
void DateTimeNotificationData::Validate() const {
    if (GetTimeSpan().count() <= 0) {
        throw Engine::Error("the reminder must come some time after the player leaves");
    }
}

void Notification::OnAwake() {
    ListenForLife(Localization::Localization::Instance().LanguageChanged, [this] { Schedule(); });
    ListenForLife(Engine::Application::Current().PauseChanged, [this](bool isPaused) {
        // Coming back from a pause changes nothing: the reminders keep the times that the pause
        // gave them.
        if (isPaused) {
            Schedule();
        }
    });
    // Where a quit comes without a pause, as on the desktop.
    ListenForLife(Engine::Application::Current().Quitting, [this] { Schedule(); });
    Schedule();
}

void Notification::OnEnable() {
    ListenWhileEnabled(_setup.Reminders.Received, [this](int id) { _setup.Reminders.Cancel(id); });
}

void Notification::Schedule() const {
    const auto& localization = Localization::Localization::Instance();
    // Without this, each further call would add a second set beside the one already waiting.
    _setup.Reminders.CancelAll();
    _setup.Reminders.RegisterChannel({.Id = ChannelId,
                                      .Name = "General Channel",
                                      .Description = "Generic notifications",
                                      .Importance = Services::Importance::High});
    for (const NotificationData& entry : _setup.NotificationCollection) {
        const auto delay = static_cast<double>(entry.TimeNotification.GetTimeSpan().count());
        try {
            _setup.Reminders.Send({.Title = localization.GetValue(entry.KeyLocTitle),
                                   .Text = localization.GetValue(entry.KeyLocText),
                                   .FireTime = Engine::AddSeconds(Engine::Now(), delay)},
                                  ChannelId);
        } catch (const Engine::Error&) {
            // The player can do nothing about it, and the other reminders still serve.
            continue;
        }
    }
}

} // namespace Zelt::Notification
