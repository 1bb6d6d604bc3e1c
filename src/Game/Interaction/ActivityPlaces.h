#pragma once

#include "Game/Interaction/InteractionPlace.h"
#include "Game/Visitors/VisitorMovement.h"
#include "Zelt/Time/Timer/ProgressTimer.h"

// What a visitor can do at a point: wait, rest or inspect.

namespace Game::Interaction {

namespace Gathering::Common {
class IGatheringPoint;
}

namespace Wait {

/// A spot where a visitor stands until it is taken out.
class WaitPoint final : public Common::InteractionPoint {
public:
    bool TryAddVisitor(Visitor& visitor) override;
    Visitor* TryGetVisitor() override;

private:
    Visitors::Common::VisitorApproach _approach;
};

/// Wait points that belong to no content item.
class WaitPlace final : public Engine::Component, public Common::Admitting<> {
public:
    struct Setup {
        std::vector<WaitPoint*> Points;
    };
    explicit WaitPlace(Setup setup) : _points(std::move(setup.Points)) {}

    Visitor* TryGetVisitor() override;

private:
    void OnCreate() override;
    bool TryAdmit(Visitor& visitor, Common::Admission admission) override;

    Zelt::Common::Occupied::OccupiedGroupArray<WaitPoint> _points;
};

} // namespace Wait

namespace Rest {

/// A seat. The visitor walks up to it, sits for a while and steps off.
class RestPoint final : public Common::InteractionPoint, public Zelt::Time::Timer::ITemporary {
public:
    struct Setup {
        Gathering::Common::IGatheringPoint& InputPoint;
        const Engine::Transform& RestPoint;
        const Engine::Transform& OutputPoint;
        /// The visitor sits until it is taken out.
        bool IsInfiniteTime = false;
        /// The least and the most seconds, both above 0.
        Engine::Vector2 RestTime{10, 30};
    };
    explicit RestPoint(Setup setup) : _setup(setup) {}

    Zelt::Time::Timer::ITimer& Timer() override { return _timer; }

    void Init() override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    Visitor* TryGetVisitor() override;

private:
    void SitDown();
    void GetUp(bool isSelfLeave);

    Setup _setup;
    Zelt::Time::Timer::ProgressTimer _timer;
    Engine::Subscription _resting;
};

/// Gives each visitor a random one of its points.
class RestPlace final : public Common::InteractionPlace {
public:
    using InteractionPlace::InteractionPlace;

    Visitor* TryGetVisitor() override;

private:
    bool TryAdmit(Visitor& visitor, Common::Admission admission) override;
};

} // namespace Rest

namespace Inspection {

/// A spot where a visitor stands and looks for a while. Nobody can be taken out of it.
class InspectionPoint final : public Common::InteractionPoint {
public:
    struct Setup {
        /// The least and the most seconds, both above 0.
        Engine::Vector2 InspectionTime{2, 4};
    };
    explicit InspectionPoint(Setup setup) : _inspectionTime(setup.InspectionTime) {}

    const Zelt::Time::Timer::ITimer& Timer() const { return _timer; }

    void Init() override;
    bool TryAddVisitor(Visitor& visitor) override;

private:
    Engine::Vector2 _inspectionTime;
    Visitors::Common::VisitorApproach _approach;
    Zelt::Time::Timer::ProgressTimer _timer;
};

/// Gives each visitor the first of its points that is free.
class InspectionPlace final : public Common::InteractionPlace {
public:
    using InteractionPlace::InteractionPlace;
};

} // namespace Inspection

} // namespace Game::Interaction
