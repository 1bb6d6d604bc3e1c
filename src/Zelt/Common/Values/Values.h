#pragma once

#include "Engine/Core/Event.h"

namespace Zelt::Common::Values {

/// A value that others can follow. It is announced after it has been stored.
template <class T>
class IValue {
public:
    virtual ~IValue() = default;
    virtual T Value() const = 0;

    Engine::Event<T> ValueChanged;
};

template <class T>
class ISettable : public IValue<T> {
public:
    virtual void Set(T value) = 0;
};

/// Gives a value contract its storage. Every assignment is announced, also an unchanged one.
template <class T, class Contract = IValue<T>>
class Stored : public Contract {
public:
    T Value() const final { return _value; }

protected:
    explicit Stored(T value = {}) : _value(value) {}

    void Assign(T value) {
        _value = value;
        this->ValueChanged.Raise(value);
    }

private:
    T _value;
};

template <class T>
class NumberValue : public Stored<T, ISettable<T>> {
public:
    explicit NumberValue(T value = {}) : Stored<T, ISettable<T>>(value) {}
    void Set(T value) final { this->Assign(value); }
};

using IntValue = NumberValue<int>;
using DoubleValue = NumberValue<double>;

/// Unlike the numbers, announces only a change.
class BoolValue : public Stored<bool, ISettable<bool>> {
public:
    explicit BoolValue(bool value = false) : Stored(value) {}

    void Set(bool value) override {
        if (value != Value()) {
            Assign(value);
        }
    }
};

namespace Wrappers {

class IntToDoubleValueWrapper final : public Stored<double> {
public:
    explicit IntToDoubleValueWrapper(const IValue<int>& source)
        : Stored(source.Value()), _following(source.ValueChanged.Subscribe([this](int value) { Assign(value); })) {}

private:
    Engine::Subscription _following;
};

} // namespace Wrappers

} // namespace Zelt::Common::Values
