#pragma once

#include "Zelt/Common/Currency/Currency.h"

#include <utility>

namespace Zelt::Common::Progress {

/// An amount against a target. Every operation raises Changed, and then Fulled if the flag has flipped.
class DoubleProgress {
public:
    /// Without overflow, the amount is cut down to the target.
    DoubleProgress(double current, double target, bool isOverflow);

    double Current() const { return _current; }
    double Target() const { return _target; }
    bool IsFull() const { return _isFull; }

    void Set(double current, double target);
    void SetCurrent(double current) { Set(current, _target); }
    void SetTarget(double target) { Set(_current, target); }
    void Add(double value) { Set(_current + value, _target); }
    /// Empty and not full, even with a target of 0.
    void Reset();

    /// Carries the amount and the target.
    Engine::Event<double, double> Changed;
    Engine::Event<bool> Fulled;

private:
    void Announce(bool isFull);

    double _current = 0;
    double _target = 0;
    bool _isOverflow;
    bool _isFull = false;
};

/// A count from 0 to a target. Once full, it stays so until it is reset.
class IntProgress {
public:
    /// A negative target is an Error.
    IntProgress(int current, int target);

    int Current() const { return _current; }
    int Target() const { return _target; }
    bool IsFull() const { return _isFull; }

    void Add(int value);
    void Reset();

    Engine::Event<bool> Fulled;

private:
    int _current;
    int _target;
    bool _isFull = false;
};

/// A stock against a target that may itself change. It looks again whenever either is announced.
template <class T>
class IntChangeableProgress final : public IFullable {
public:
    /// Without overflow, the stock is cut down to the target.
    IntChangeableProgress(Currency::ICurrency<int>& current, const T& target, bool isOverflow)
        : Current(current), Target(target), _isOverflow(isOverflow) {
        Check();
        _following += current.ValueChanged.Subscribe([this] { Check(); });
        _following += target.ValueChanged.Subscribe([this] { Check(); });
    }

    bool IsFull() const override { return _isFull; }
    void Add(int value) { Current.Add(value); }
    std::pair<int, int> GetValues() const { return {Current.Value(), Target.Value()}; }

    Currency::ICurrency<int>& Current;
    const T& Target;
    /// Carries the stock and the target.
    Engine::Event<int, int> Changed;

private:
    void Check() {
        const bool isFull = Current.Value() >= Target.Value();
        if (!_isOverflow && Current.Value() > Target.Value()) {
            Current.Set(Target.Value());
        }
        Changed.Raise(Current.Value(), Target.Value());
        if (std::exchange(_isFull, isFull) != isFull) {
            FullChanged.Raise(isFull);
        }
    }

    bool _isOverflow;
    bool _isFull = false;
    Engine::Subscription _following;
};

} // namespace Zelt::Common::Progress
