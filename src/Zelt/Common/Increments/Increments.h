#pragma once

#include "Zelt/Common/Upgrade/Level.h"

namespace Zelt::Common::Increments {

/// A number that follows a level: a price, a bonus, an energy cost. It is announced whenever the level is.
template <class T>
class IIncrement : public Values::IValue<T> {
public:
    /// The level that it has followed so far.
    virtual int Level() const = 0;
    /// The value at that level, counting the base as level 1; 0 for 0.
    virtual T GetValueForCount(int count) const = 0;
    /// The current value and those after it, that many in all: what buying that many levels costs.
    virtual T GetSumValueForNextCount(int count) const = 0;
    /// How much the value grows over that many more levels.
    virtual T GetDifferentValueForNextCount(int count) const = 0;
    /// How many more levels a budget affords, at most those left. A budget that affords none gives 1: the next
    /// level, which a button then shows as too dear. So callers test IsMax as well.
    virtual int GetCountIterationForValue(double value) const = 0;
};

/// Each level adds the increase.
struct Linear {
    static double Step(double value, double increase, double steps);
    static double Sum(double first, double increase, int count);
    static double CountAffordable(double first, double increase, double budget);
};

/// Each level multiplies by the increase.
struct Power {
    static double Step(double value, double increase, double steps);
    static double Sum(double first, double increase, int count);
    static double CountAffordable(double first, double increase, double budget);
};

/// What an increment reads while its level is still 0.
enum class AtLevelZero { Base, Nothing };

template <class T, class Rule, AtLevelZero Start>
class Increment final : public Values::Stored<T, IIncrement<T>> {
public:
    /// The base is the value at level 1, or at level 0 with `hasZeroLevel`.
    Increment(const Upgrade::IUpgradable& upgradable, T baseValue, T increase, bool hasZeroLevel);

    int Level() const override { return _level; }
    T GetValueForCount(int count) const override;
    T GetSumValueForNextCount(int count) const override;
    T GetDifferentValueForNextCount(int count) const override;
    int GetCountIterationForValue(double value) const override;

private:
    void Follow(int level);

    const Upgrade::IUpgradable& _upgradable;
    T _baseValue;
    T _increase;
    bool _hasZeroLevel;
    bool _hasLeftZero = false;
    int _level = 0;
    Engine::Subscription _following;
};

extern template class Increment<int, Linear, AtLevelZero::Base>;
extern template class Increment<double, Linear, AtLevelZero::Nothing>;
extern template class Increment<double, Power, AtLevelZero::Base>;

using IntLinearIncrement = Increment<int, Linear, AtLevelZero::Base>;
/// Reads 0 until its item has been bought.
using DoubleLinearIncrement = Increment<double, Linear, AtLevelZero::Nothing>;
using DoublePowerIncrement = Increment<double, Power, AtLevelZero::Base>;

} // namespace Zelt::Common::Increments
