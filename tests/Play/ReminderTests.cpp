/*
 * Plays the game while moving its wall clock, then reads back the schedule file of LocalReminders
 * and compares it with the expected titles and minutes. The file is read afresh for each check, so
 * the tests see what was stored and not what a service holds in memory.
 */
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"
#include "Services/Reminders.h"
#include "Support/PlayTest.h"
#include "Zelt/Localization/Localization.h"

namespace {

using Services::LocalReminders;
using Zelt::Localization::Localization;
/// Titles, with the minutes that are left until each.
using Plan = std::vector<std::pair<std::string, long>>;

class Reminders : public Support::PlayTest {
protected:
    static Services::ReminderSchedule Stored() {
        return Engine::FromJson<Services::ReminderSchedule>(Engine::ReadFile(LocalReminders::Current().File()).value());
    }

    static Plan Ahead() {
        Plan plan;
        for (const auto& reminder : Stored().Reminders) {
            const std::chrono::sys_seconds due{std::chrono::seconds(reminder.FireTime)};
            // Rounds to whole minutes, so a few seconds of play before the check do not matter:
            // 7195 seconds are 119.9 minutes and count as 120.
            plan.emplace_back(reminder.Title, std::lround(Engine::SecondsBetween(Engine::Now(), due) / 60));
            EXPECT_EQ(reminder.Channel, "generalNotifications");
        }
        return plan;
    }

    const Plan Whole{{"The tills are full", 120}, {"A free chest is waiting", 480}, {"Your visitors miss you", 1470}};
};

TEST_F(Reminders, CountFromTheStartTheLastPauseOrTheLastChangeOfLanguage) {
    Ready();
    EXPECT_EQ(Ahead(), Whole);
    for (int pause = 0; pause < 2; ++pause) {
        Away(600);
        // Ten minutes away leave 110 of 120. The second round gives 110 again, not 100, because
        // the new pause scheduled afresh.
        EXPECT_EQ(Ahead().front().second, 110) << "coming back schedules nothing";
    }
    Localization::Instance().SetLanguage(Engine::SystemLanguage::German);
    const Plan german{
        {"Die Kassen sind voll", 120}, {"Eine Gratistruhe wartet", 480}, {"Deine Gäste vermissen dich", 1470}};
    EXPECT_EQ(Ahead(), german);
    ASSERT_EQ(Stored().Channels.size(), 1U);
    EXPECT_EQ(Stored().Channels[0].Importance, Services::Importance::High);

    WallClock().Advance(600);
    Restart();
    Ready();
    EXPECT_EQ(Ahead(), german);
}

TEST_F(Reminders, ARefusedOneIsSkippedAndOneThatArrivesDuringPlayIsTakenAway) {
    LocalReminders::Current().Refuses = [this](const auto& reminder) { return reminder.Title == Whole[1].first; };
    Ready();
    EXPECT_EQ(Ahead(), Plan({Whole[0], Whole[2]}));
    WallClock().Advance(2 * 3600);
    Wait(1.5);
    // Two hours in, the first reminder is due and gone, and the last has 1470 - 120 = 1350 minutes
    // left.
    EXPECT_EQ(Ahead(), Plan({{Whole[2].first, 1350}}));
}

} // namespace
