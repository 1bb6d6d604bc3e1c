/*
 * Checks the small containers and helpers that the game builds on: collections by id, weighted
 * draws, groups of points that can be occupied, shuffles, and conversions of dates and texts. The
 * random ones are repeated often enough that a wrong choice would show. Those tests run inside an
 * application, while the conversions need none.
 */
#include "Support/TestRun.h"
#include "Zelt/Common/Dropped/DroppedItems.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/Common/Extensions/DateTimeExtension.h"
#include "Zelt/Common/Extensions/ListExtension.h"
#include "Zelt/Common/Occupied/OccupiedGroupArray.h"
#include "Zelt/ItemCollection.h"

#include <gtest/gtest.h>

#include <set>

namespace Zelt::Common {
namespace {

struct Collections : testing::Test, Support::TestRun {};

TEST_F(Collections, ItemsKeepTheirOrderAndAreFoundById) {
    struct Numbers : ItemCollection<int> {
        explicit Numbers(std::initializer_list<int> ids) {
            for (const int id : ids) {
                // The value differs from the id, so a lookup that mixed up the two would be
                // noticed.
                AddItem(id, id * 10);
            }
        }
    };
    Numbers numbers{7, 2, 5};
    EXPECT_EQ(std::vector(numbers.begin(), numbers.end()), (std::vector{70, 20, 50}));
    EXPECT_EQ(*numbers.GetItem(2), 20);
    EXPECT_EQ(numbers.TryGetItem(4), nullptr);
    // A repeated id is refused, not overwritten.
    EXPECT_THROW(Numbers({1, 1}), Engine::Error);
}

TEST_F(Collections, DrawsFollowTheWeightsAsTheyChange) {
    // Each entry hands the picker its own counter, so a draw is counted through the pointer that
    // GetRandom returns.
    struct Entry : Dropped::DroppedItem<int> {
        explicit Entry(int weight) : DroppedItem(Draws) { SetWeight(weight); }
        using DroppedItem::Remove;
        using DroppedItem::SetWeight;
        int Draws = 0;
    };
    Entry a(3);
    Entry b(0);
    Entry c(5);
    Dropped::DroppedItems<int> picker;
    for (Entry* entry : {&a, &b, &c}) {
        picker.Add(*entry);
    }
    // Draws 4000 times and compares the counts, which are set back to zero for the next round. A
    // share of 3/8 expects 1500, and the margin of 120 is nearly four standard deviations there. A
    // share of zero has no margin: a single draw fails.
    const auto expectShares = [&](double ofA, double ofB, double ofC) {
        for (int i = 0; i < 4000; ++i) {
            ++*picker.GetRandom();
        }
        for (const auto& [entry, share] : {std::pair{&a, ofA}, {&b, ofB}, {&c, ofC}}) {
            EXPECT_NEAR(std::exchange(entry->Draws, 0), 4000 * share, share == 0 ? 0 : 120);
        }
    };
    expectShares(3.0 / 8, 0, 5.0 / 8);
    // The weights are now 1, 0 and 5, so the total is 6 and not the earlier 8.
    a.SetWeight(1);
    expectShares(1.0 / 6, 0, 5.0 / 6);
    a.Remove();
    expectShares(0, 0, 1);
    c.Remove();
    // With only a weight of zero left, the picker still returns that entry instead of nothing.
    expectShares(0, 1, 0);

    int cleared = 0;
    const Engine::Subscription listening = picker.Cleared.Subscribe([&] { ++cleared; });
    b.Remove();
    // Removing twice is harmless and does not announce the emptying again.
    b.Remove();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(picker.GetRandom(), nullptr);
}

TEST_F(Collections, TheOnlyFreePointIsFoundFromAnyStart) {
    struct Point : Occupied::IOccupied {
        Point(bool isOpen, bool isBusy) : Open(isOpen), Busy(isBusy) {}
        bool IsOpen() const override { return Open; }
        bool IsBusy() const override { return Busy; }
        bool Open;
        bool Busy;
    };
    // In order: closed, free, and two that are open but busy. Free means open and not busy, so
    // only the second qualifies.
    Point points[] = {{false, false}, {true, false}, {true, true}, {true, true}};
    const Occupied::OccupiedGroupArray<Point> group({&points[0], &points[1], &points[2], &points[3]});
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(group.TryGetRandomFreePoint(), &points[1]);
    }
    // Two points are occupied, and the earlier one is returned.
    EXPECT_EQ(group.TryGetOccupiedPoint(), &points[2]);
    points[1].Busy = true;
    EXPECT_EQ(group.TryGetRandomFreePoint(), nullptr);
}

// Three items have 3! = 6 orders. If they are equally likely, the chance that 100 shuffles miss
// one is below one in ten million.
TEST_F(Collections, AShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector items{1, 2, 3};
        Extensions::Shuffle(items);
        orders.insert(items);
    }
    EXPECT_EQ(orders.size(), 6);
}

TEST(Extensions, DatesStepToTheNextMidnight) {
    using namespace std::chrono;
    // A Monday afternoon near the end of the year, so that the week and the month both cross into
    // 2027.
    const Engine::Instant monday = sys_days{2026y / December / 28} + 15h;
    EXPECT_EQ(Extensions::NextDay(monday), sys_days{2026y / December / 29});
    EXPECT_EQ(Extensions::NextWeek(monday), sys_days{2027y / January / 4});
    // From Sunday the next week begins the day after, while from Monday it is a full seven days
    // away.
    EXPECT_EQ(Extensions::NextWeek(monday - 24h), sys_days{2026y / December / 28});
    EXPECT_EQ(Extensions::NextMonth(monday), sys_days{2027y / January / 1});
}

TEST(Extensions, TextsAreConvertedOrRefused) {
    // The sum is slightly more than 0.3 as a double, and the text must not show that.
    EXPECT_EQ(Extensions::ToGeneralString(0.1 + 0.2), "0.3");
    EXPECT_EQ(Extensions::ToDouble("-1.5"), -1.5);
    EXPECT_EQ(Extensions::ToVector2("3;-4"), Engine::Vector2(3, -4));
    EXPECT_THROW(Extensions::ToVector2("3;4x"), Engine::Error);
    EXPECT_EQ(Extensions::ToEnum<Enums::GenderType>("Female"), Enums::GenderType::Female);
    // Names are matched by case, and an unknown one gives Null where the number conversions throw.
    EXPECT_EQ(Extensions::ToEnum<Enums::GenderType>("female"), Enums::GenderType::Null);
}

} // namespace
} // namespace Zelt::Common
