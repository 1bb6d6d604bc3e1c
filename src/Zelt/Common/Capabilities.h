#pragma once

#include "Engine/Core/Event.h"

// Small contracts through which things that have little else in common are spoken to. Those with a pack of
// arguments come in two forms: `ICompletable<>` announces only the fact, `ICompletable<T>` also who it was.

namespace Zelt::Common {

template <class... Subject>
class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual bool IsOpen() const = 0;

    Engine::Event<Subject&..., bool> OpenChanged;
};

/// An open flag that starts closed and announces only a change.
class Openable : public IOpenable<> {
public:
    bool IsOpen() const final { return _isOpen; }

protected:
    void SetOpen(bool isOpen) {
        if (std::exchange(_isOpen, isOpen) != isOpen) {
            OpenChanged.Raise(isOpen);
        }
    }

private:
    bool _isOpen = false;
};

class IBusy {
public:
    virtual ~IBusy() = default;
    virtual bool IsBusy() const = 0;

    Engine::Event<bool> BusyChanged;
};

class IFull {
public:
    virtual ~IFull() = default;
    virtual bool IsFull() const = 0;

    Engine::Event<bool> FullChanged;
};

using IFullable = IFull;

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool IsCorrect() const = 0;
    /// True follows the condition's sources and brings it up to date; false stops following them.
    virtual void SetActive(bool isActive) = 0;

    Engine::Event<bool> CorrectChanged;
};

class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual void Select() = 0;

    Engine::Event<> Selected;
};

class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual int Id() const = 0;
};

template <class... Subject>
class ICompletable {
public:
    virtual ~ICompletable() = default;

    Engine::Event<Subject&...> Completed;
};

template <class T>
class IAdditive {
public:
    virtual ~IAdditive() = default;
    virtual void Add(T value) = 0;

    /// Carries the amount added.
    Engine::Event<T> Added;
};

} // namespace Zelt::Common
