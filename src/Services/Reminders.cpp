#include "Services/Reminders.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Json.h"

#include <algorithm>
#include <fstream>

namespace Services {

namespace {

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
    _schedule.Reminders.clear();
    Store();
}

void LocalReminders::RegisterChannel(const ReminderChannel& channel) {
    std::erase_if(_schedule.Channels, [&channel](const ReminderChannel& known) { return known.Id == channel.Id; });
    _schedule.Channels.push_back(channel);
    Store();
}

int LocalReminders::Send(const Reminder& reminder, const std::string& channel) {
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
            due->IsDelivered = true;
            Store();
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
    try {
        Engine::Application::Current().RestoreDataFolder();
        // Written in place: waiting for the disk would cost frames, and every run makes the schedule anew.
        std::ofstream file(_file, std::ios::binary);
        if (!(file << Engine::ToJson(_schedule) << std::endl)) {
            throw Engine::Error("cannot write {}", _file);
        }
    } catch (const Engine::Error& error) {
        if (!std::exchange(_hasComplained, true)) {
            Engine::Log::Warning("Reminders are being lost: {}", error.what());
        }
    }
}

} // namespace Services
