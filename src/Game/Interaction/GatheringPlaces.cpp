/*
 * Moves visitors from stage to stage: TryAddVisitor starts a walk, and VisitorFreed hands the
 * visitor on when it ends. Places that walk several visitors keep one list entry for each, which
 * owns the subscription to its arrival. WaitGatheringPlace chains two other places and holds
 * visitors back while the next place is busy. Ticks of the shared timer drive the distance checks
 * and the waiting limit.
 */
#include "Game/Interaction/GatheringPlaces.h"

#include "Engine/Core/Random.h"
#include "Engine/Timing/Clock.h"
#include "Game/Visitors/Visitor.h"
#include "Zelt/Time/Timer/TimerTicker.h"

namespace Game::Interaction::Gathering {

namespace {

using Zelt::Time::Timer::TimerTicker;

// Counted from arrival in the waiting area, not from the start of the walk there.
constexpr double LongestWaitSeconds = 5;

} // namespace

namespace Common {

void GatheringPlace::OnCreate() {
    ListenForLife(TimerTicker::Instance().Tick, [this] { ReleaseThoseNearEnough(); });
}

bool GatheringPlace::TryAddVisitor(Visitor& visitor) {
    visitor.Movement().Move(_targetPoint.Position());
    // List iterators stay valid while other entries come and go, so the handler can keep this one
    // until its own entry is erased.
    const auto appointment = _appointments.insert(_appointments.end(), {.Visitor = visitor});
    appointment->Waiting = visitor.Movement().Stopped.Subscribe([this, appointment] { Release(appointment); });
    return true;
}

void GatheringPlace::ReleaseThoseNearEnough() {
    int passed = 0;
    for (auto appointment = _appointments.begin(); appointment != _appointments.end();) {
        if (IsNearEnough(appointment->Visitor.Owner().Position())) {
            // With A far, B near and C far, A makes passed 1, B is erased, and the walk resumes at
            // index 1, which is now C.
            Release(appointment);
            // Found anew, as a handler may have added to the list.
            appointment = std::next(_appointments.begin(), passed);
        } else {
            ++appointment;
            ++passed;
        }
    }
}

void GatheringPlace::Release(Appointments::iterator appointment) {
    Visitor& visitor = appointment->Visitor;
    // Erased first, which also ends the subscription: the Stopped that Stop may raise cannot
    // release the visitor twice, and VisitorCount has dropped before VisitorFreed is raised.
    _appointments.erase(appointment);
    visitor.Movement().Stop();
    VisitorFreed.Raise(visitor, true);
}

bool EmptyGatheringPlace::TryAddVisitor(Visitor& visitor) {
    VisitorFreed.Raise(visitor, true);
    return true;
}

} // namespace Common

bool CircleGatheringPlace::IsNearEnough(Engine::Vector3 position) const {
    // Height counts in this distance, and the limit is exclusive: at a target distance of 5, a
    // visitor 4.9 away is released and one exactly 5 away is not.
    return glm::distance(position, _targetPoint.Position()) < _targetDistance;
}

bool SquareGatheringPlace::TryAddVisitor(Visitor& visitor) {
    // A visitor already inside gets no walk and no list entry, so it never shows in VisitorCount.
    if (!IsNearEnough(visitor.Owner().Position())) {
        return GatheringPlace::TryAddVisitor(visitor);
    }
    VisitorFreed.Raise(visitor, true);
    return true;
}

bool SquareGatheringPlace::IsNearEnough(Engine::Vector3 position) const {
    const Engine::Vector3 topLeft = _setup.TopLeftPoint.Position();
    const Engine::Vector3 bottomRight = _setup.BottomRightPoint.Position();
    // Height is ignored and the edges are outside. With corners at X 0, Z 10 and X 10, Z 0, the
    // point 5, 5 is inside and 0, 5 is not.
    return topLeft.x < position.x && position.x < bottomRight.x && bottomRight.z < position.z && position.z < topLeft.z;
}

bool RandomSquareGatheringPlace::TryAddVisitor(Visitor& visitor) {
    const Engine::Vector3 topLeft = _setup.TopLeftPoint.Position();
    const Engine::Vector3 bottomRight = _setup.BottomRightPoint.Position();
    auto& random = Engine::Random::Shared();
    // Z runs from the bottom right corner to the top left one, because the top left has the
    // greater Z.
    const Engine::Vector3 target{random.Range(topLeft.x, bottomRight.x), 0, random.Range(bottomRight.z, topLeft.z)};

    // The entry is created empty because the approach has to live in it for the whole walk, and
    // the handler needs its iterator.
    const auto appointment = _appointments.emplace(_appointments.end());
    appointment->Approach.Begin(visitor, target, _setup.TargetRotation.Rotation());
    appointment->Waiting = appointment->Approach.Completed.Subscribe([this, appointment, &visitor] {
        _appointments.erase(appointment);
        VisitorFreed.Raise(visitor, true);
    });
    return true;
}

void WaitGatheringPlace::OnCreate() {
    ListenForLife(TimerTicker::Instance().Tick, [this] {
        // Each waiter gets the same allowance, so the deque is also ordered by deadline and
        // checking the front is enough. One that arrives at second 100 goes at the first tick from
        // 105 on, even if the next place is still busy.
        while (!_waiters.empty() && Engine::Clock::Current().Seconds() >= _waiters.front().FreedTime) {
            ReleaseFirstWaiter();
        }
    });
    ListenForLife(_setup.InputPlace.VisitorFreed, [this](Visitor& visitor, bool isSelfLeave) {
        if (_setup.NextPlace.IsBusy()) {
            _setup.GatheringPlace.TryAddVisitor(visitor);
        } else {
            Release(visitor, isSelfLeave);
        }
    });
    ListenForLife(_setup.GatheringPlace.VisitorFreed, [this](Visitor& visitor, bool) {
        _waiters.push_back({visitor, Engine::Clock::Current().Seconds() + LongestWaitSeconds});
    });
    ListenForLife(_setup.NextPlace.BusyChanged, [this] {
        // Tested again after each release, as the visitor just let through may make the next place
        // busy.
        while (!_waiters.empty() && !_setup.NextPlace.IsBusy()) {
            ReleaseFirstWaiter();
        }
    });
}

bool WaitGatheringPlace::TryAddVisitor(Visitor& visitor) {
    // Counted before the input place is called, since that may release the visitor, and so lower
    // the count, before it returns.
    ++_visitorCount;
    return _setup.InputPlace.TryAddVisitor(visitor);
}

void WaitGatheringPlace::ReleaseFirstWaiter() {
    Visitor& visitor = _waiters.front().Visitor;
    // Removed before the event, so that a handler which leads back here finds the next waiter in
    // front.
    _waiters.pop_front();
    Release(visitor, true);
}

void WaitGatheringPlace::Release(Visitor& visitor, bool isSelfLeave) {
    --_visitorCount;
    VisitorFreed.Raise(visitor, isSelfLeave);
}

void GatheringPoint::OnCreate() {
    ListenForLife(_approach.Completed, [this] { Release(true); });
}

bool GatheringPoint::TryAddVisitor(Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    SetBusy(true);
    _visitor = &visitor;
    _approach.Begin(visitor, Owner());
    return true;
}

Visitor* GatheringPoint::TryGetVisitor() {
    // Kept in a local, as Release clears the field.
    Visitor* visitor = _visitor;
    if (visitor != nullptr) {
        _approach.Cancel(*visitor);
        Release(false);
    }
    return visitor;
}

void GatheringPoint::Release(bool isSelfLeave) {
    // A handler that tries to add a visitor here during the event is refused, because the busy
    // flag falls last.
    VisitorFreed.Raise(*_visitor, isSelfLeave);
    _visitor = nullptr;
    SetBusy(false);
}

} // namespace Game::Interaction::Gathering
