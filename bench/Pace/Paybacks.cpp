/*
 * Watches a building as it is played, and records the price and gain of each upgrade when the
 * player can first afford it. Look runs frame by frame and appends to _entries, finding the gain
 * by building a second room with the item one level higher. Print and WorstRatio read the entries
 * afterwards: they group them by how many rooms were open, and hold the rooms that earn by the
 * minute against the median of the service rooms in the same group. Entries stay in order of time,
 * which Print relies on when it cuts them into stages.
 */
#include "Paybacks.h"

#include "Drive/Player/Shopping.h"
#include "Game/Core/World/WorldState.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

namespace Pace {

namespace {

using Drive::Player::Upgrade;
using Game::Core::World::WorldState;
using Game::Core::World::Rooms::RoomState;
using Game::Data::ImprovedBonusType;
using Game::Improved::ImprovedState;

constexpr double Minute = 60;

/// Calls back with each item of the room and its place in the room's list, without building the list.
template <class Each>
void ForEachItem(RoomState& room, Each each) {
    // Look uses these numbers as indexes that last across restarts, so the order must stay the
    // same. With two services and three contents, the improvement is 0, the services 1 and 2, and
    // the contents 3 to 5.
    int place = 0;
    each(room.Improvement, place++);
    for (ImprovedState& item : room.Service) {
        each(item, place++);
    }
    for (ImprovedState& item : room.Content) {
        each(item, place++);
    }
}

/// The room's record with the item one level higher, and no service running.
Game::Core::World::Rooms::Data::RoomStateData OneLevelHigher(const RoomState& room, const ImprovedState& item) {
    auto record = room.GetStateData();
    // Items are recognised by address, so the item must be this room's own. With a copy, no level
    // would be raised.
    if (&item == &room.Improvement) {
        ++record.Improvement.Upgrade.Level;
    }
    for (auto& place : record.Service.Content) {
        place.Timer = {};
        if (room.Service.TryGetItem(place.Id) == &item) {
            ++place.Improved.Upgrade.Level;
        }
    }
    for (auto& content : record.Content.Content) {
        if (room.Content.TryGetItem(content.Id) == &item) {
            ++content.Upgrade.Level;
        }
    }
    return record;
}

/// What the room adds to the building's profit a minute, counted as the building counts it, with its profit's boosters
/// taken from the room that is played.
double ProfitPerMinute(const RoomState& room, const RoomState& played) {
    // Both sides of the subtraction in Gain carry the same boosters this way. With base values of
    // 10 now and 12 a level higher, and a booster of 2, the profits are 20 and 24.
    const double profit = room.Content.Profit.BaseValue.Value() * played.Content.Profit.BoosterGroup.Value();
    switch (room.Content.ProfitType) {
    case ImprovedBonusType::EveryMinuteProfit:
        return profit;
    case ImprovedBonusType::ServiceProfit:
        // The profit is for one service here, and the flow turns it into a rate: 30 a service at a
        // flow of 4 gives 120.
        return profit * room.Service.Flow.Value();
    default:
        return 0;
    }
}

/// The money a minute that one more level brings now, at the room's present flow of services.
double Gain(const Upgrade& upgrade) {
    const RoomState& played = *upgrade.Room;
    // The raised level exists only in this local room; the played item keeps its own.
    const RoomState higher(OneLevelHigher(played, *upgrade.Item), played.Config);
    return ProfitPerMinute(higher, played) - ProfitPerMinute(played, played);
}

// The values must not be empty, as half - 1 would wrap round. ServiceMedians keeps to this by
// making a group only when it has a value to put in it. For 2, 4 and 10 the result is 4, and for
// 2, 4, 10 and 20 it is 7.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

} // namespace

void Paybacks::Look(int day, double secondsPlayed) {
    auto& building = WorldState::Instance().Building;
    const int openRooms = static_cast<int>(std::ranges::count_if(building.Rooms, &RoomState::IsOpen));
    std::size_t roomIndex = 0;
    for (RoomState& room : building.Rooms) {
        // Rooms are matched by position, so the list grows on the first look, and after a restart
        // the same room finds its old record.
        if (_items.size() <= roomIndex) {
            _items.emplace_back();
        }
        auto& items = _items[roomIndex++];
        ForEachItem(room, [&](ImprovedState& item, int place) {
            if (items.size() <= static_cast<std::size_t>(place)) {
                // Both start at the present level, so that levels the item had before the first
                // look do not count as missed.
                items.push_back({.Level = item.Upgrade.Level.Value(), .Noted = item.Upgrade.Level.Value()});
            }
            Item& seen = items[place];
            // The levels bought since the last look, which were noted if they were affordable on any frame.
            for (int bought = seen.Level + 1; bought <= item.Upgrade.Level.Value(); ++bought) {
                // The improvement's first level comes without a purchase in a room that the player
                // cannot open, so it is no missed entry.
                const bool opensByItself = bought == 1 && &item == &room.Improvement && !room.Config.IsCanOpen;
                // If the level was 3 with 4 noted, and is 6 now, then 4 had its entry, and 5 and 6
                // are missed.
                _missed += opensByItself || bought <= seen.Noted ? 0 : 1;
            }
            seen.Level = item.Upgrade.Level.Value();

            const Upgrade upgrade{&room, &item};
            // In a closed room only the improvement can be bought, and only if the configuration
            // lets the player open the room.
            const bool isOnSale = room.IsOpen() || (&item == &room.Improvement && room.Config.IsCanOpen);
            // A noted level above the present one means that the next level has its entry already.
            // Without this test it would get another on every frame until it was bought.
            if (!isOnSale || item.Upgrade.Level.IsMax() || seen.Noted > seen.Level ||
                !Drive::Player::IsAffordable(upgrade)) {
                return;
            }
            // This is set before the gain is known, so that an item which earns nothing is not
            // worked out again on each frame, nor counted as missed once bought.
            seen.Noted = seen.Level + 1;
            const double gain = Gain(upgrade);
            if (gain <= 0) {
                // Energy, an information desk's queue, or a shop's first place before it has anything to sell.
                return;
            }
            _entries.push_back({.RoomId = room.Id,
                                .Place = place,
                                .Room = room.Config.Name,
                                .Item = item.Config.Name,
                                .Level = seen.Noted,
                                .IsPerMinute = room.Content.ProfitType == ImprovedBonusType::EveryMinuteProfit,
                                .Day = day,
                                .SecondsPlayed = secondsPlayed,
                                .OpenRooms = openRooms,
                                .Price = upgrade.Price(),
                                .Gain = gain});
        });
    }
}

// A count of open rooms at which no service upgrade was noted gets no key, so each lookup must
// allow for a missing median.
std::map<int, double> Paybacks::ServiceMedians() const {
    std::map<int, std::vector<double>> stages;
    for (const Entry& entry : _entries) {
        if (!entry.IsPerMinute) {
            stages[entry.OpenRooms].push_back(entry.Minutes());
        }
    }
    std::map<int, double> medians;
    for (auto& [openRooms, minutes] : stages) {
        medians[openRooms] = Median(std::move(minutes));
    }
    return medians;
}

double Paybacks::Ratio(const Entry& entry, const std::map<int, double>& medians) {
    const auto median = medians.find(entry.OpenRooms);
    // A payback of 30 minutes against a median of 12 gives 2.5.
    return median != medians.end() ? entry.Minutes() / median->second : NAN;
}

void Paybacks::PrintEntry(const Entry& entry, const std::map<int, double>& medians) {
    const auto median = medians.find(entry.OpenRooms);
    fmt::print("{:<26}{:<26}{:>3} {:>4} {:>6.1f} {:>4} {:>9.2e} {:>9.2e} {:>9.1f} {:>9.1f} {:>7.2f}\n", entry.Room,
               entry.Item, entry.Level, entry.Day, entry.SecondsPlayed / Minute, entry.OpenRooms, entry.Price,
               entry.Gain, entry.Minutes(), median != medians.end() ? median->second : NAN, Ratio(entry, medians));
}

void Paybacks::Print(bool isEvery) const {
    const auto medians = ServiceMedians();
    fmt::print("\nMinutes for an upgrade to pay for itself, from when it is first affordable\n");
    fmt::print("{:<6}{:>10}{:>10}{:>10}{:>12}{:>14}\n", "rooms", "from", "service", "median", "per-minute",
               "slowest ratio");
    // Each run of neighbouring entries with the same number of open rooms makes one row. That is
    // one row for each number as long as no room closes again.
    for (auto first = _entries.begin(); first != _entries.end();) {
        const auto last = std::ranges::find_if(first, _entries.end(),
                                               [&](const Entry& entry) { return entry.OpenRooms != first->OpenRooms; });
        const std::span stage(first, last);
        const auto perMinute = std::ranges::count_if(stage, &Entry::IsPerMinute);
        double slowest = 0;
        for (const Entry& entry : stage) {
            // The order of the arguments matters: std::max returns its first when the second is
            // NaN, so a stage without a median stays at 0.
            slowest = entry.IsPerMinute ? std::max(slowest, Ratio(entry, medians)) : slowest;
        }
        const auto median = medians.find(first->OpenRooms);
        fmt::print("{:<6}{:>4} {:>5.1f}{:>10}{:>10.1f}{:>12}{:>14.2f}\n", first->OpenRooms, first->Day,
                   first->SecondsPlayed / Minute, std::ssize(stage) - perMinute,
                   median != medians.end() ? median->second : NAN, perMinute, slowest);
        first = last;
    }

    fmt::print("\n{}\n", isEvery ? "Every upgrade"
                                 : "The slowest level of each item in the rooms that earn by the minute, against the "
                                   "service rooms' median with as many rooms open");
    fmt::print("{:<26}{:<26}{:>3} {:>4} {:>6} {:>4} {:>9} {:>9} {:>9} {:>9} {:>7}\n", "room", "item", "lvl", "day",
               "min", "open", "price", "gain/min", "payback", "service", "ratio");
    // The pointers stay valid because nothing is added to _entries while this prints.
    std::vector<const Entry*> rows;
    for (const Entry& entry : _entries) {
        if (isEvery) {
            rows.push_back(&entry);
        } else if (entry.IsPerMinute && !std::isnan(Ratio(entry, medians))) {
            // Each item keeps one row, which gives way only to an entry with a higher ratio. NaN
            // is filtered out above, since a NaN that came first would lose to no later entry.
            const auto same = std::ranges::find_if(
                rows, [&](const Entry* row) { return row->RoomId == entry.RoomId && row->Place == entry.Place; });
            if (same == rows.end()) {
                rows.push_back(&entry);
            } else if (Ratio(entry, medians) > Ratio(**same, medians)) {
                *same = &entry;
            }
        }
    }
    if (!isEvery) {
        // The rows stand in the order in which items were first noted, so they are sorted by room
        // and place. The full list keeps its order of time.
        std::ranges::sort(rows, [](const Entry* a, const Entry* b) {
            return std::pair(a->RoomId, a->Place) < std::pair(b->RoomId, b->Place);
        });
    }
    for (const Entry* row : rows) {
        PrintEntry(*row, medians);
    }
    if (_missed > 0) {
        fmt::print("{} levels were bought in the frame in which they became affordable, and are not listed\n", _missed);
    }
}

// The result is 0 if no entry of a per-minute room has a median to be held against.
double Paybacks::WorstRatio() const {
    const auto medians = ServiceMedians();
    double worst = 0;
    for (const Entry& entry : _entries) {
        if (entry.IsPerMinute && !std::isnan(Ratio(entry, medians))) {
            worst = std::max(worst, Ratio(entry, medians));
        }
    }
    return worst;
}

} // namespace Pace
