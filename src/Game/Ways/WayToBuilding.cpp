/*
 * Routes visitors between the ends of the street and the building. A visitor starts on a way to
 * the door, and at its end the interior is asked to take it in. One that is refused walks on along
 * a way out, as does one that the interior lets go. The end of a way out destroys the visitor.
 */
#include "Game/Ways/WayToBuilding.h"

#include "Game/GameWorld/BuildingInterior.h"
#include "Game/Visitors/Visitor.h"
#include "Zelt/Common/Extensions/ListExtension.h"

namespace Game::Ways {

namespace {

using Zelt::Common::Extensions::GetRandom;

bool DrawsLeft() {
    return Engine::Random::Shared().Range(0, 1001) > 500;
}

} // namespace

void WayToBuilding::OnCreate() {
    ListenToSide(_setup.LeftIntoWays, _setup.RightOutWays);
    // The sides are crossed, so a visitor turned away at the door carries on in the direction it
    // came from.
    ListenToSide(_setup.RightIntoWays, _setup.LeftOutWays);
    ListenForLife(_setup.BuildingInterior.VisitorFreed, [this](Visitor& visitor, bool) { AddOutVisitor(visitor); });
}

// The handlers keep a reference to waysPast, so it must live as long as they do, as the lists in
// the setup do. Pass each such list once, or its visitors would be destroyed twice.
void WayToBuilding::ListenToSide(const std::vector<Common::Way*>& intoWays, const std::vector<Common::Way*>& waysPast) {
    for (const Common::Way* way : intoWays) {
        ListenForLife(way->VisitorFreed, [this, &waysPast](Visitor& visitor) {
            if (!_setup.BuildingInterior.TryAddVisitor(visitor)) {
                GetRandom(waysPast)->AddVisitor(visitor, nullptr);
            }
        });
    }
    for (const Common::Way* way : waysPast) {
        ListenForLife(way->VisitorFreed, [](Visitor& visitor) { visitor.Destroy(); });
    }
}

void WayToBuilding::AddVisitor(Visitor& customer) {
    Common::Way& way = *GetRandom(DrawsLeft() ? _setup.LeftIntoWays : _setup.RightIntoWays);
    // Placed first, so that the walk begins at this end of the street and not where the visitor
    // was spawned.
    customer.Movement().SetPosition(way.GetStartPoint(), true);
    way.AddVisitor(customer, nullptr);
}

void WayToBuilding::AddOutVisitor(Visitor& visitor) {
    GetRandom(DrawsLeft() ? _setup.LeftOutWays : _setup.RightOutWays)->AddVisitor(visitor, nullptr);
}

} // namespace Game::Ways
