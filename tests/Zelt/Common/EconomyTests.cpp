/*
 * Checks the arithmetic of the economy from the bottom up: observable values, currencies, levels
 * with the prices that grow on them, boosters, experience and progress. The parts are linked by
 * change events, so a change in one runs on to whatever is computed from it. Most tests therefore
 * compare the whole list of announcements, whose order and number count as much as the final
 * value.
 */
#include "Engine/Core/Error.h"
#include "Zelt/Common/Upgrade/Experience.h"
#include "Zelt/Common/Values/ValueGroups.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace Zelt::Common {
namespace {

using namespace Boosters::Groups;
using namespace Increments;
using namespace Values;
using Boosters::Common::Booster;
using Currency::DoubleCurrency;
using Currency::IntCurrency;
using Upgrade::Level;

/// Keeps what an event announces.
template <class T>
struct Heard : std::vector<T> {
    // The handler keeps the address of this object, so it must stay where it was built.
    explicit Heard(const Engine::Event<T>& event)
        : Listening(event.Subscribe([this](T value) { this->push_back(value); })) {}
    std::vector<T> All() const { return *this; }

    Engine::Subscription Listening;
};

// Setting 7 to 7 is announced, but setting a true flag to true is not.
TEST(Values, NumbersAnnounceEveryAssignmentAndFlagsOnlyAChange) {
    IntValue number(7);
    BoolValue flag(true);
    const Heard numbers(number.ValueChanged);
    const Heard flags(flag.ValueChanged);
    number.Set(7);
    flag.Set(true);
    flag.Set(false);
    EXPECT_EQ(numbers.All(), std::vector{7});
    EXPECT_EQ(flags.All(), std::vector{false});
}

TEST(Values, AGroupRecalculatesOnRequestAndWheneverAMemberAnnounces) {
    IntValue two(2);
    DoubleValue half(0.5);
    Groups::DoubleValueGroup product{Groups::MatchGroup::MultiplicationMatchGroup()};
    const Heard products(product.ValueChanged);
    // The false puts off the calculation, so the product stays 0 until Recalculate. The same value
    // may be a member twice.
    product.Add(two, false).Add(half, false).Add(two, false);
    EXPECT_EQ(product.Value(), 0);

    product.Recalculate();
    half.Set(0.5);
    two.Set(4);
    // First 2 * 0.5 * 2 = 2, then 2 again because half announces an unchanged value. The last Set
    // reaches the group once for each membership: 4 * 0.5 * 2 = 4, then 4 * 0.5 * 4 = 8.
    EXPECT_EQ(products.All(), (std::vector<double>{2, 2, 4, 8}));
}

TEST(Currencies, OnlyWholeUnitsAreSpent) {
    const struct {
        double Balance, Price, After;
        std::vector<double> Shortfalls;
    } cases[] = {{10.75, 10.9, 0.75, {}}, {10.5, 11.9, 10.5, {1}}, {9.99, 10, 9.99, {1}}, {10, 10, 0, {}}};
    for (const auto& c : cases) {
        DoubleCurrency money(c.Balance);
        const Heard shortfalls(money.FailedSpend);
        EXPECT_EQ(money.TrySpend(c.Price), c.Shortfalls.empty());
        EXPECT_EQ(money.Value(), c.After);
        EXPECT_EQ(shortfalls.All(), c.Shortfalls);
    }
}

TEST(Currencies, AddRefusesWhatWouldHarmTheBalanceAndSaturates) {
    DoubleCurrency money(1);
    const Heard added(money.Added);
    for (const double amount : {-1.0, double{NAN}, double{INFINITY}}) {
        EXPECT_THROW(money.Add(amount), Engine::Error);
    }
    money.Add(2.5);
    EXPECT_EQ(money.Value(), 3.5);
    // The refused amounts have announced nothing.
    EXPECT_EQ(added.All(), std::vector{2.5});

    // The sum would be about 3.4e308, beyond what a double can hold, so the balance must stop
    // short of infinity.
    money.Add(1.7e308);
    money.Add(1.7e308);
    EXPECT_TRUE(std::isfinite(money.Value()));
    IntCurrency gems(INT_MAX - 1);
    gems.Add(5);
    EXPECT_EQ(gems.Value(), INT_MAX);
}

TEST(Levels, ALevelKeepsBelowItsMaximumAndIsAnnouncedWhenThatChanges) {
    Level level(8, 10);
    const Heard levels(level.ValueChanged);
    level.Upgrade(3);
    EXPECT_TRUE(level.IsMax());
    level.MaxValue.Set(20);
    EXPECT_FALSE(level.IsMax());
    level.Worsen(15);
    // Raising 8 by 3 stops at 10. Moving the maximum announces the unchanged 10 again, since IsMax
    // may have changed with it. Lowering by 15 stops at 0.
    EXPECT_EQ(levels.All(), (std::vector{10, 10, 0}));
}

TEST(Levels, IncrementsReadTheSameWhetherBuiltAtALevelOrRaisedToIt) {
    struct Item {
        explicit Item(int level) : Own(level, 10) {}
        std::vector<double> Read() const { return {Price.Value(), Bonus.Value(), 1.0 * Energy.Value()}; }

        // Must be declared before the increments, which are built on it in the order of
        // declaration.
        Level Own;
        DoublePowerIncrement Price{Own, 100, 2, true};
        DoubleLinearIncrement Bonus{Own, 5, 2, false};
        IntLinearIncrement Energy{Own, 4, 3, false};
    };
    // At level 5 the price is 100 * 2^5 = 3200, the bonus 5 + 4 * 2 = 13 and the energy 4 + 4 * 3
    // = 16. At level 0 the bonus is 0, but the energy already has its first value.
    const std::pair<int, std::vector<double>> cases[] = {{0, {100, 0, 4}}, {1, {200, 5, 4}}, {5, {3200, 13, 16}}};
    for (const auto& [level, expected] : cases) {
        Item raised(0);
        raised.Own.Set(level);
        EXPECT_EQ(raised.Read(), expected);
        // One item follows the level by its events and the other computes at construction; both
        // must agree.
        EXPECT_EQ(Item(level).Read(), expected);
    }
}

TEST(Levels, ABudgetAffordsAtLeastTheNextLevelAndAtMostThoseLeft) {
    Level level(0, 5);
    const DoublePowerIncrement power(level, 100, 2, true);
    const IntLinearIncrement linear(level, 10, 5, false);
    // The next two steps cost 100 + 200 here, and the next three below 10 + 15 + 20.
    EXPECT_EQ(power.GetSumValueForNextCount(2), 300);
    EXPECT_EQ(linear.GetSumValueForNextCount(3), 45);
    EXPECT_EQ(linear.GetValueForCount(5), 30);
    // 299 misses the second step by one. 50 does not even pay for the first, yet the answer is
    // still 1, so a caller must check the price itself. A huge budget stops at the 5 levels left.
    for (const auto& [budget, count] : {std::pair{300.0, 2}, {299, 1}, {50, 1}, {1e300, 5}}) {
        EXPECT_EQ(power.GetCountIterationForValue(budget), count) << budget;
    }
    for (const auto& [budget, count] : {std::pair{45.0, 3}, {44, 2}, {0, 1}, {1e300, 5}}) {
        EXPECT_EQ(linear.GetCountIterationForValue(budget), count) << budget;
    }
    level.Set(5);
    // At the maximum the least count of 1 no longer applies.
    EXPECT_EQ(linear.GetCountIterationForValue(1000), 0);
}

TEST(Boosters, AChangeOfAnyMemberRunsToTheTop) {
    Level level(1, 5);
    const DoubleLinearIncrement increment(level, 0.5, 1, false);
    Boosters::IncrementalBooster administrator(increment, true);
    Booster doubling(2, false);
    FoldingBoosterGroup bonuses;
    bonuses.Add(administrator);
    // The folding group adds its members to one, 1 + 0.5 = 1.5, and the outer group multiplies.
    // The doubling is a member twice but inactive, so the profit is 10 * 1.5 = 15.
    MultiplyBoosterGroup factors;
    factors.Add(bonuses);
    factors.Add(doubling);
    factors.Add(doubling);
    DoubleValue base(10);
    const Boosters::VariableBoosterValue profit(base, factors);
    EXPECT_EQ(profit.Value(), 15);

    doubling.SetActive(true);
    // Both memberships count: 15 * 2 * 2.
    EXPECT_EQ(profit.Value(), 60);
    const Heard profits(profit.ValueChanged);
    factors.Remove(doubling);
    level.Upgrade(1);
    bonuses.SetActive(false);
    base.Set(1);
    // Removing the doubling drops one membership, which leaves 30. The next level lifts the sum to
    // 1 + 1.5 = 2.5, hence 50. Without the bonuses 10 * 2 = 20 remains, and a base of 1 gives 2.
    // Each change is announced once.
    EXPECT_EQ(profits.All(), (std::vector<double>{30, 50, 20, 2}));
    // An inactive group keeps its own value and merely stops counting in the group above.
    EXPECT_EQ(bonuses.Value(), 2.5);
}

TEST(Boosters, AGivenBaseMemberTakesThePlaceOfTheOne) {
    Booster base(3, false);
    const Booster bonus(0.5, true);
    FoldingBoosterGroup sum(base);
    sum.Add(bonus);
    EXPECT_EQ(sum.Value(), 3.5);
    base.SetActive(false);
    // The one does not come back when the given base is switched off.
    EXPECT_EQ(sum.Value(), 0.5);
}

TEST(Experience, TheSurplusIsCarriedOverUntilTheMaximum) {
    const struct {
        int Level, Maximum;
        double Saved, Added;
        // Levels 1, 2 and 3 need 10, 30 and 60. So 25 from level 1 pays 10 and carries 15 over. At
        // the maximum the surplus stays and may pass the target, as in 65 of 60. In the last case
        // the saved 40 already covers the 30 of level 2.
        std::vector<double> LevelCurrentTarget;
    } cases[] = {{1, 5, 0, 25, {2, 15, 30}},
                 {1, 3, 0, 100, {3, 60, 60}},
                 {3, 3, 60, 5, {3, 65, 60}},
                 {2, 10, 40, 0, {3, 10, 60}}};
    for (const auto& c : cases) {
        Upgrade::Experience experience(c.Level, c.Maximum, c.Saved, 10);
        const Booster fivefold(5, true);
        experience.BonusMultiplier.Add(fivefold);
        // The two calls add up to c.Added: a tenth times five is one half, and the other half goes
        // in without the bonus.
        experience.Add(c.Added / 10, true);
        experience.Add(c.Added / 2, false);
        const auto& progress = experience.LevelProgress;
        EXPECT_EQ((std::vector<double>{1.0 * experience.Level.Value(), progress.Current(), progress.Target()}),
                  c.LevelCurrentTarget);
    }
}

TEST(Progress, ACountStaysFullUntilItIsReset) {
    Progress::IntProgress progress(0, 5);
    const Heard fulled(progress.Fulled);
    for (const int amount : {7, INT_MAX, -2}) {
        progress.Add(amount);
    }
    // The count stops at 5, even for an amount that would overflow an int, and then falls to 3.
    // Full was announced once and is not withdrawn by the fall.
    EXPECT_EQ(progress.Current(), 3);
    EXPECT_EQ(fulled.All(), std::vector{true});
    progress.Reset();
    EXPECT_EQ(fulled.All(), (std::vector{true, false}));
}

TEST(Progress, AStockIsMeasuredAgainstAMovingTarget) {
    IntCurrency stock(3);
    IntValue target(5);
    Progress::IntChangeableProgress progress(stock, target, false);
    const Heard full(progress.FullChanged);
    target.Set(2);
    // The stock is 3, but the pair shows no more than the target.
    EXPECT_EQ(progress.GetValues(), std::pair(2, 2));
    target.Set(4);
    progress.Add(2);
    // 3 covers 2, then fails to cover 4, and after the addition 5 covers it again. Unlike the
    // count above, this one can stop being full.
    EXPECT_EQ(full.All(), (std::vector{true, false, true}));
}

} // namespace
} // namespace Zelt::Common
