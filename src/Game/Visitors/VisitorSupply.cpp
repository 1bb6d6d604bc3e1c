/*
 * Creates visitors and decides how many arrive. The creator draws from the kinds that have opened
 * so far, and both the sender and the loader take their visitors from it. The flow adds up the
 * free places of the open rooms; the sender reads it for the size of the first group and again
 * during each pause. The loader turns saved counts back into visitors.
 */
#include "Game/Visitors/VisitorSupply.h"

#include "Engine/Timing/Routine.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Building.h"
#include "Game/GameWorld/Rooms/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Visitors/Visitor.h"
#include "Game/Ways/WayToBuilding.h"
#include "Zelt/Common/Extensions/ListExtension.h"
#include "Zelt/Initialization/Initializer.h"

#include <algorithm>

namespace Game::Visitors {

namespace {

using GameWorld::Rooms::Common::Room;
using Interaction::WhenOpen;

constexpr float FirstGroupShareOfFlow = 0.35F;
constexpr int SmallestFirstGroup = 7;

constexpr int FewestPerMinute = 10;
constexpr float ShortestPause = 0.1F;
/// A change of the flow takes effect at the next such step.
constexpr float PauseStep = 0.15F;

} // namespace

// The handlers keep a pointer into the template list, so that list must not change after this. A
// kind without a template is skipped and can never be drawn.
void VisitorCreator::Init() {
    for (const auto& kind : Core::World::BuildingState::Instance().Visitors) {
        const auto found = std::ranges::find(_setup.Templates, kind.Id, &VisitorTemplate::Id);
        if (found != _setup.Templates.end()) {
            _waiting += WhenOpen(kind, [this, found] { _available.push_back(&*found); });
        }
    }
}

Visitor& VisitorCreator::GetRandom(Engine::Vector3 position) {
    const VisitorTemplate* chosen = Zelt::Common::Extensions::GetRandom(_available);
    if (chosen == nullptr) {
        throw Engine::Error("No visitor kind is open: at least one must be from the start");
    }
    return *_setup.ParentVisitors.Spawn(*chosen, position).Find<Visitor>();
}

Visitor& VisitorCreator::GetRandom() {
    return GetRandom(_setup.ParentVisitors.Owner().Position());
}

void VisitorFlow::OnCreate() {
    for (const Room* room : _building) {
        _shares.push_back({.Room = room});
    }
    // A second loop, because the handlers hold references to the shares: adding another share
    // could move them all in memory.
    for (RoomFreePlaces& share : _shares) {
        _waiting += WhenOpen(share.Room->State(), [this, &share] {
            ListenForLife(share.Room->VisitorFreed, [this, &share] { Recompute(share); });
            Recompute(share);
        });
    }
}

// Swaps the room's old share of the total for the new one, so the other rooms need no recount. If
// the total is 20 and this share goes from 5 to 8, the total becomes 23. A negative sum of free
// places counts as 0.
void VisitorFlow::Recompute(RoomFreePlaces& share) {
    const Room& room = *share.Room;
    const int free = std::max(0, room.ServiceGroup().GetFreePlacesCount() + room.Content().GetFreePlaceCount());
    Assign(Value() + free - std::exchange(share.Value, free));
}

void VisitorSender::OnCreate() {
    _waiting = Zelt::Initialization::Initializer::Initialized().Subscribe([this] {
        _waiting.Reset();
        PlaceFirstGroup();
        Start(Send());
    });
}

// A flow of 50 gives 17 visitors; a flow of 10 gives 3, which is raised to 7. The number of load
// points is applied last, as each point gets at most one visitor.
void VisitorSender::PlaceFirstGroup() {
    const int wanted = static_cast<int>(static_cast<float>(_setup.Flow.Value()) * FirstGroupShareOfFlow);
    const int count = std::min(std::max(wanted, SmallestFirstGroup), static_cast<int>(_setup.LoadPoints.size()));
    for (int i = 0; i < count; ++i) {
        _setup.LoadPoints[i]->LoadVisitor(_setup.VisitorCreator.GetRandom());
    }
}

// A flow of 60 means 30 visitors a minute, so 2 seconds. Below a flow of 22 the pause stays at 6
// seconds, which also keeps a flow of 0 from dividing by zero.
float VisitorSender::GetPauseTime() const {
    const int perMinute = std::max(FewestPerMinute, _setup.Flow.Value() / 2);
    return std::max(ShortestPause, 60 / static_cast<float>(perMinute));
}

Engine::Routine VisitorSender::Send() {
    while (true) {
        float passed = 0;
        // The pause is asked for anew after each step, so it can shrink or grow while it runs. It
        // ends on a whole step: 2 seconds take 14 steps, about 2.1 seconds.
        do {
            co_await Engine::Seconds(PauseStep);
            passed += PauseStep;
        } while (passed < GetPauseTime());
        _setup.WayToBuilding.AddVisitor(_setup.VisitorCreator.GetRandom());
        co_await Engine::NextFrame();
    }
}

// Works for any host with IsFree and TryLoadVisitor. It stops early when the host is full: with a
// count of 5 and space for 3, the other 2 are dropped.
template <class Host>
void VisitorLoader::Refill(const Room& room, Host& host, int count) {
    for (int i = 0; i < count && host.IsFree(); ++i) {
        Visitor& visitor = _setup.VisitorCreator.GetRandom();
        if (host.TryLoadVisitor(visitor)) {
            room.RecordVisit(visitor);
        } else {
            // The visitor was already spawned before the host refused it, and nothing else here
            // would remove it.
            visitor.Destroy();
        }
    }
}

void VisitorLoader::Load(Core::World::WorldState& state) {
    for (auto& roomState : state.Building.Rooms) {
        const Room* room = _setup.Building.TryGetRoomById(roomState.Id);
        if (room == nullptr) {
            continue;
        }
        // The hosts count themselves up again as they take visitors.
        for (auto& placeState : roomState.Service) {
            const int count = std::exchange(placeState.VisitorCount, 0);
            auto* place = room->ServiceGroup().GetServicePlace(placeState.Id);
            if (place == nullptr) {
                throw Engine::Error("\"{}\" has no service place {}", room->Owner().Path(), placeState.Id);
            }
            Refill(*room, *place, count);
        }
        // The count is cleared for a closed room too, but only an open one gets its content
        // refilled. The service places above are refilled either way.
        const int count = std::exchange(roomState.Content.VisitorCount, 0);
        if (roomState.IsOpen()) {
            Refill(*room, room->Content(), count);
        }
    }
}

} // namespace Game::Visitors
