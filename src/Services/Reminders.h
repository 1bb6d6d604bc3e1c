#pragma once

#include "Engine/Storage/Record.h"
#include "Engine/Timing/Clock.h"
#include "Services/Conduct.h"

#include <functional>

namespace Services {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
BOOST_DESCRIBE_ENUM(Importance, None, Low, Default, High)

/// A kind of reminder, which the player can silence as a whole.
struct ReminderChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    Services::Importance Importance = Services::Importance::Default;
};
BOOST_DESCRIBE_STRUCT(ReminderChannel, (), (Id, Name, Description, Importance))

struct Reminder {
    std::string Title;
    std::string Text;
    Engine::Instant FireTime;
};

/// The device's own notifications.
class IReminders {
public:
    virtual ~IReminders() = default;

    /// Also those of earlier runs.
    virtual void CancelAll() = 0;
    /// Replaces a channel with the same id.
    virtual void RegisterChannel(const ReminderChannel& channel) = 0;
    /// Returns the reminder's id. One that is refused is an Error.
    virtual int Send(const Reminder& reminder, const std::string& channel) = 0;
    virtual void Cancel(int id) = 0;

    /// A reminder has fallen due while the game runs. Carries its id.
    Engine::Event<int> Received;
};

struct ScheduledReminder {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    /// Seconds since 1970.
    std::int64_t FireTime = 0;
    /// It has fallen due, and stays until it is cancelled.
    bool IsDelivered = false;
};
BOOST_DESCRIBE_STRUCT(ScheduledReminder, (), (Id, Channel, Title, Text, FireTime, IsDelivered))

struct ReminderSchedule {
    std::vector<ReminderChannel> Channels;
    std::vector<ScheduledReminder> Reminders;
};
BOOST_DESCRIBE_STRUCT(ReminderSchedule, (), (Channels, Reminders))

/// The stand-in. It keeps the schedule in "reminders.json" in the data folder, and shows the player nothing.
class LocalReminders final : public IReminders, private Engine::Lifetime {
public:
    LocalReminders();
    static LocalReminders& Current();

    void CancelAll() override;
    void RegisterChannel(const ReminderChannel& channel) override;
    int Send(const Reminder& reminder, const std::string& channel) override;
    void Cancel(int id) override;

    const std::string& File() const { return _file; }

    /// For tests: the reminders that Send is to refuse.
    std::function<bool(const Reminder&)> Refuses;
    /// Of the notice that a reminder has fallen due.
    Conduct Reporting;

private:
    Engine::Routine DeliverWhenDue();
    Engine::Routine Report(int id);
    void Store();
    Engine::Routine Write(std::string text);

    std::string _file;
    ReminderSchedule _schedule;
    int _lastId = 0;
    bool _hasComplained = false;
};

} // namespace Services
