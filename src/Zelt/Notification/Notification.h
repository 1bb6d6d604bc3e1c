#pragma once

#include "Engine/Storage/Record.h"
#include "Zelt/Common/Singleton.h"

#include <chrono>

namespace Services {
class IReminders;
}

namespace Zelt::Notification {

/// A delay that counts from when the player left, so it lies ahead: none of its parts below 0, and not all 0.
struct DateTimeNotificationData {
    static constexpr std::string_view OptionalKeys[] = {"Days", "Hours", "Minutes"};
    static constexpr Engine::Sense Senses[] = {{"Days", Engine::Meaning::NotNegative},
                                               {"Hours", Engine::Meaning::NotNegative},
                                               {"Minutes", Engine::Meaning::NotNegative}};

    int Days = 0;
    int Hours = 0;
    int Minutes = 0;

    std::chrono::seconds GetTimeSpan() const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(DateTimeNotificationData, (), (Days, Hours, Minutes))

struct NotificationData {
    std::string KeyLocTitle;
    std::string KeyLocText;
    DateTimeNotificationData TimeNotification;
};
BOOST_DESCRIBE_STRUCT(NotificationData, (), (KeyLocTitle, KeyLocText, TimeNotification))

/// Schedules the reminders anew at the start, at each pause, at the quit and at each change of language, so that they
/// count from when the player last left and speak their language. One that arrives during play is taken away.
class Notification final : public Common::SingletonBehaviour<Notification> {
public:
    struct Setup {
        Services::IReminders& Reminders;
        std::vector<NotificationData> NotificationCollection;
    };
    explicit Notification(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnAwake() override;
    void OnEnable() override;
    void Schedule() const;

    Setup _setup;
};

} // namespace Zelt::Notification
