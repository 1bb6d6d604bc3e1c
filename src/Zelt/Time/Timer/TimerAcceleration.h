#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Common/Capabilities.h"
#include "Zelt/Time/Timer/ITimer.h"

namespace Zelt::Time::Timer {

/// Each tap takes a second off a timer.
class TimerAcceleration : public Engine::Component {
public:
    struct Setup {
        ITemporary& Temporary;
        const Common::ISelectable& Selectable;
    };
    explicit TimerAcceleration(Setup setup) : _temporary(setup.Temporary), _selectable(setup.Selectable) {}

    Engine::Event<> Accelerated;

protected:
    void OnCreate() override;
    virtual void OnSelected();

private:
    ITemporary& _temporary;
    const Common::ISelectable& _selectable;
};

/// The same, but at most ten times a second.
class AntiClickingTimerAcceleration final : public TimerAcceleration {
public:
    using TimerAcceleration::TimerAcceleration;

private:
    void OnCreate() override;
    void OnSelected() override;

    /// The frame time of the last accepted tap, or of the creation.
    double _acceptedAt = 0;
};

} // namespace Zelt::Time::Timer
