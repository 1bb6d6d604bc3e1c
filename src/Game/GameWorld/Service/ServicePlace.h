#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Delegates.h"
#include "Game/Improved/IImprovedStateIncludable.h"
#include "Zelt/Time/Timer/ITimer.h"

namespace Game::Core::World::Rooms::Service {
class ServicePlaceState;
}
namespace Game::Interaction::Gathering::Common {
class GatheringPlace;
}
namespace Game::Visitors::Queue {
class VisitorQueue;
}

namespace Game::GameWorld::Service {

/// A counter or a till. It serves the head of its queue, and opens with its first level.
class ServicePlace final : public Engine::Component,
                           public Zelt::Common::Openable,
                           public Zelt::Time::Timer::ITemporary,
                           public Improved::IImprovedStateIncludable {
public:
    struct Setup {
        int Id = 0;
        Visitors::Queue::VisitorQueue& Queue;
        /// Where a served visitor walks before it is handed back.
        Interaction::Gathering::Common::GatheringPlace* OutputPoint = nullptr;
    };
    explicit ServicePlace(Setup setup) : _setup(setup) {}

    void Init(Core::World::Rooms::Service::ServicePlaceState& improvedState);

    int Id() const override { return _setup.Id; }
    Improved::ImprovedState& ImprovedState() const override;
    /// The service under way. It belongs to the saved state.
    Zelt::Time::Timer::ITimer& Timer() override;

    int VisitorCount() const;
    bool IsFree() const { return GetFreePlacesCount() > 0; }
    int GetFreePlacesCount() const;
    bool TryAddVisitor(Visitor& visitor);
    bool TryLoadVisitor(Visitor& visitor);

    /// Raised before VisitorFreed, so the room has been paid by then.
    Delegates::VisitorLeft Serviced;
    Delegates::VisitorLeft VisitorFreed;

private:
    void Serve();
    void OnServed(Visitor& visitor);
    void OnInstantServiceChanged(bool isInstant);

    Setup _setup;
    Core::World::Rooms::Service::ServicePlaceState* _improvedState = nullptr;
};

} // namespace Game::GameWorld::Service
