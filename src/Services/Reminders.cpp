/*
 * Holds the schedule of reminders in memory and writes the whole of it to a JSON file after each
 * change, by way of Store and Write. Beside this, a routine started by the constructor looks once
 * a second for a reminder that has fallen due, marks it, and has Report raise Received.
 */
#include "Services/Reminders.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/Storage/Json.h"

#include <algorithm>

namespace Services {

namespace {

// Rounds down to the whole second. A reminder for 100.9 is stored as 100 and counts as due from
// 100.0 on, since the clock is rounded in the same way.
std::int64_t SecondsSince1970(Engine::Instant instant) {
    return std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
}

} // namespace

LocalReminders::LocalReminders() : _file(Engine::Application::Current().DataFolder() + "/reminders.json") {
    Engine::StartRoutine(*this, DeliverWhenDue());
}

LocalReminders& LocalReminders::Current() {
    return Engine::Static<LocalReminders>();
}

void LocalReminders::CancelAll() {
    // The channels stay, and _lastId goes on counting, so an id from before never names a newer
    // reminder.
    _schedule.Reminders.clear();
    Store();
}

void LocalReminders::RegisterChannel(const ReminderChannel& channel) {
    std::erase_if(_schedule.Channels, [&channel](const ReminderChannel& known) { return known.Id == channel.Id; });
    _schedule.Channels.push_back(channel);
    Store();
}

int LocalReminders::Send(const Reminder& reminder, const std::string& channel) {
    // With no function set, nothing is refused. The check comes before the id is taken, so a
    // refusal leaves the count, the schedule and the file as they were.
    if (Refuses && Refuses(reminder)) {
        throw Engine::Error("The reminder \"{}\" was refused", reminder.Title);
    }
    _schedule.Reminders.push_back({.Id = ++_lastId,
                                   .Channel = channel,
                                   .Title = reminder.Title,
                                   .Text = reminder.Text,
                                   .FireTime = SecondsSince1970(reminder.FireTime)});
    Store();
    return _lastId;
}

void LocalReminders::Cancel(int id) {
    std::erase_if(_schedule.Reminders, [id](const ScheduledReminder& reminder) { return reminder.Id == id; });
    Store();
}

Engine::Routine LocalReminders::DeliverWhenDue() {
    while (true) {
        co_await Engine::Seconds(1);
        // One at a time, since a listener changes the schedule.
        const auto due = std::ranges::find_if(_schedule.Reminders, [](const ScheduledReminder& reminder) {
            return !reminder.IsDelivered && reminder.FireTime <= SecondsSince1970(Engine::Now());
        });
        if (due != _schedule.Reminders.end()) {
            // Marked before the report, so a reminder is reported at most once, even if Reporting
            // fails. Three that fall due together are taken in three passes, about a second apart.
            due->IsDelivered = true;
            Store();
            // Report gets the id and not the iterator, which a change to the schedule could
            // invalidate while Report waits.
            Engine::StartRoutine(*this, Report(due->Id));
        }
    }
}

Engine::Routine LocalReminders::Report(int id) {
    const bool arrives = co_await Consider(Reporting);
    if (arrives) {
        Received.Raise(id);
    }
}

void LocalReminders::Store() {
    // On the file thread, since waiting for the disk would cost frames; the writes still land in the order asked.
    Engine::StartRoutine(*this, Write(Engine::ToJson(_schedule) + '\n'));
}

Engine::Routine LocalReminders::Write(std::string text) {
    try {
        co_await Engine::Files::Current().WriteAsync(_file, std::move(text));
    } catch (const Engine::FolderLost&) {
        // The folder's loss has been told, and the run ends in failure.
    } catch (const Engine::Error& error) {
        if (!std::exchange(_hasComplained, true)) {
            Engine::Log::Warning("Reminders are being lost: {}", error.what());
        }
    }
}

} // namespace Services
