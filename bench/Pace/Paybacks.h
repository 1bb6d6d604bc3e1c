#pragma once

#include <map>
#include <string>
#include <vector>

namespace Pace {

/// Notes each level that the player can buy as it first becomes affordable, and how long it would take then to pay for
/// itself from what it adds to the building's profit a minute. Rooms that earn by the minute are held against those
/// that earn by the service: an upgrade that pays back far more slowly than what else is on sale is a trap.
class Paybacks {
public:
    /// Call it on every frame of a loaded game: something bought within the frame in which it became affordable is
    /// missed, and counted as such.
    void Look(int day, double secondsPlayed);

    /// Prints, for each item of the rooms that earn by the minute, the level that pays back slowest against the
    /// service rooms' median with as many rooms open; with `isEvery`, every level noted.
    void Print(bool isEvery) const;

    /// The most that an upgrade of a room that earns by the minute takes to pay back, as a multiple of the service
    /// rooms' median with as many rooms open.
    double WorstRatio() const;

private:
    struct Entry {
        int RoomId = 0;
        /// In the room's list: the improvement, then the service places, then the contents.
        int Place = 0;
        std::string Room;
        std::string Item;
        /// The level that it buys.
        int Level = 0;
        bool IsPerMinute = false;
        int Day = 0;
        double SecondsPlayed = 0;
        int OpenRooms = 0;
        double Price = 0;
        double Gain = 0;

        double Minutes() const { return Price / Gain; }
    };

    /// The service rooms' median payback in minutes with that many rooms open, if any of theirs was noted.
    std::map<int, double> ServiceMedians() const;
    /// Its payback over the service rooms' median with as many rooms open; NaN without one.
    static double Ratio(const Entry& entry, const std::map<int, double>& medians);
    static void PrintEntry(const Entry& entry, const std::map<int, double>& medians);

    /// What was seen of an item.
    struct Item {
        /// At the last look.
        int Level = 0;
        /// The highest level that was noted as affordable.
        int Noted = 0;
    };

    std::vector<Entry> _entries;
    /// By room in the configuration's order, then by the place in the room's list. The states are built anew at each
    /// start, so these outlive them.
    std::vector<std::vector<Item>> _items;
    int _missed = 0;
};

} // namespace Pace
