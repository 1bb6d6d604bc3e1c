#pragma once

#include "Game/Interaction/Occupancy.h"
#include "Game/Visitors/VisitorMovement.h"

#include <deque>
#include <list>

namespace Game::Interaction::Gathering {

namespace Common {

/// An area that takes every visitor, walks it somewhere and then releases it to the next stage.
class IGatheringPlace {
public:
    virtual ~IGatheringPlace() = default;

    /// Those taken and not yet released. A visitor no longer counts when VisitorFreed is raised for it.
    virtual int VisitorCount() const = 0;
    /// Always true. The visitor may be released before this returns.
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    /// A gathering place never gives a visitor up.
    static Visitor* TryGetVisitor() { return nullptr; }

    Delegates::VisitorLeft VisitorFreed;
};

/// The same for one visitor at a time, who can be taken out again.
class IGatheringPoint : public Zelt::Common::IBusy {
public:
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    virtual Visitor* TryGetVisitor() = 0;

    /// Raised before the point is freed, so handlers still see it busy.
    Delegates::VisitorLeft VisitorFreed;
};

/// Walks visitors towards one point, and releases each when it arrives or, at a tick, is near enough.
class GatheringPlace : public Engine::Component, public IGatheringPlace {
public:
    int VisitorCount() const final { return static_cast<int>(_appointments.size()); }
    bool TryAddVisitor(Visitor& visitor) override;

protected:
    explicit GatheringPlace(const Engine::Transform& targetPoint) : _targetPoint(targetPoint) {}

    virtual bool IsNearEnough(Engine::Vector3 position) const = 0;

    const Engine::Transform& _targetPoint;

private:
    struct VisitorAppointment {
        Game::Visitor& Visitor;
        Engine::Subscription Waiting;
    };
    using Appointments = std::list<VisitorAppointment>;

    void OnCreate() override;
    void ReleaseThoseNearEnough();
    void Release(Appointments::iterator appointment);

    Appointments _appointments;
};

/// Hands every visitor on at once.
class EmptyGatheringPlace final : public Engine::Component, public IGatheringPlace {
public:
    int VisitorCount() const override { return 0; }
    bool TryAddVisitor(Visitor& visitor) override;
};

} // namespace Common

class CircleGatheringPlace final : public Common::GatheringPlace {
public:
    struct Setup {
        const Engine::Transform& TargetPoint;
        float TargetDistance = 5;
    };
    explicit CircleGatheringPlace(Setup setup)
        : GatheringPlace(setup.TargetPoint), _targetDistance(setup.TargetDistance) {}

private:
    bool IsNearEnough(Engine::Vector3 position) const override;

    float _targetDistance;
};

/// Releases a visitor inside a rectangle; one that is inside already, at once.
class SquareGatheringPlace final : public Common::GatheringPlace {
public:
    struct Setup {
        const Engine::Transform& TargetPoint;
        /// The corner with the least X and the greatest Z.
        const Engine::Transform& TopLeftPoint;
        const Engine::Transform& BottomRightPoint;
    };
    explicit SquareGatheringPlace(Setup setup) : GatheringPlace(setup.TargetPoint), _setup(setup) {}

    bool TryAddVisitor(Visitor& visitor) override;

private:
    bool IsNearEnough(Engine::Vector3 position) const override;

    Setup _setup;
};

/// Walks each visitor to a random point of a rectangle, and turns it there.
class RandomSquareGatheringPlace final : public Engine::Component, public Common::IGatheringPlace {
public:
    struct Setup {
        /// The corner with the least X and the greatest Z.
        const Engine::Transform& TopLeftPoint;
        const Engine::Transform& BottomRightPoint;
        const Engine::Transform& TargetRotation;
    };
    explicit RandomSquareGatheringPlace(Setup setup) : _setup(setup) {}

    int VisitorCount() const override { return static_cast<int>(_appointments.size()); }
    bool TryAddVisitor(Visitor& visitor) override;

private:
    struct VisitorAppointment {
        Visitors::Common::VisitorApproach Approach;
        Engine::Subscription Waiting;
    };

    Setup _setup;
    std::list<VisitorAppointment> _appointments;
};

/// Lets visitors straight through while the next place is free. Otherwise they step aside and wait, in order, until
/// it is free or five seconds have passed.
class WaitGatheringPlace final : public Engine::Component, public Common::IGatheringPlace {
public:
    struct Setup {
        IGatheringPlace& InputPlace;
        /// Where they wait.
        IGatheringPlace& GatheringPlace;
        const Zelt::Common::IBusy& NextPlace;
    };
    explicit WaitGatheringPlace(Setup setup) : _setup(setup) {}

    int VisitorCount() const override { return _visitorCount; }
    bool TryAddVisitor(Visitor& visitor) override;

private:
    struct Waiter {
        Game::Visitor& Visitor;
        double FreedTime;
    };
    /// The longest waiting first.
    using WaitPlace = std::deque<Waiter>;

    void OnCreate() override;
    void ReleaseFirstWaiter();
    void Release(Visitor& visitor, bool isSelfLeave);

    Setup _setup;
    WaitPlace _waiters;
    int _visitorCount = 0;
};

/// Walks one visitor to its own object, and turns it to match.
class GatheringPoint final : public Engine::Component, public WithBusyFlag<Common::IGatheringPoint> {
public:
    bool TryAddVisitor(Visitor& visitor) override;
    Visitor* TryGetVisitor() override;

private:
    void OnCreate() override;
    void Release(bool isSelfLeave);

    Visitor* _visitor = nullptr;
    Visitors::Common::VisitorApproach _approach;
};

} // namespace Game::Interaction::Gathering
