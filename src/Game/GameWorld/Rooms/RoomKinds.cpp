/*
 * Decides the path of visitors through each kind of room by linking the events of its entrance,
 * service group and content. Wire listens for one stage to let go of a visitor and offers the
 * visitor to the next, if there is one. Payment hangs on the Serviced event of the service places,
 * and the administrator's training on either that event or the end of the visit.
 */
#include "Game/GameWorld/Rooms/RoomKinds.h"

#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/GameWorld/Rooms/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Interaction/GatheringPlaces.h"
#include "Game/Visitors/Visitor.h"

namespace Game::GameWorld::Rooms {

void VisitedRoom::WireEntrance(Interaction::Common::IVisitorAdditive& firstStage) {
    ListenForLife(Entrance().VisitorFreed, [this, &firstStage](Visitor& visitor, bool) {
        // Recorded first, as the stage may turn the visitor out again within the call.
        RecordVisit(visitor);
        VisitorEntered.Raise(visitor, firstStage.TryAddVisitor(visitor));
    });
    // The service group raises this for a visitor who gathered but found no queue, so the visit
    // ends here without payment.
    ListenForLife(ServiceGroup().VisitorEntered, [this](Visitor& visitor, bool) { VisitorFreed.Raise(visitor, true); });
}

bool VisitedRoom::HasRoomInContent() const {
    // Those at the entrance already claim a place: with 4 free and 3 arriving one more may come,
    // with 4 arriving none.
    return Content().GetFreePlaceCount() > Entrance().VisitorCount();
}

void VisitedRoom::TakePayment(const Visitor& visitor) const {
    const auto& room = State();
    const double profit = room.Content.Profit.Value();
    // Bonuses are fractions that add up before they are applied: a profit of 10 with bonuses of
    // 0.5 and 0.25 pays 17.5.
    double bonus = visitor.State().TotalBonus.Value();
    if (room.LinkedVisitorId.IsBusy() && room.LinkedVisitorId.Value() == visitor.Id()) {
        bonus += Core::World::Rooms::RoomState::LinkedVisitorProfitValue;
    }
    Core::World::GameCurrency::Instance().Money.Add(profit + profit * bonus);
}

void VisitedRoom::TrainAdministrator() const {
    if (auto& administrator = State().Administrator; administrator.IsAvailable) {
        administrator.Experience.Add(1, true);
    }
}

bool CafeRoom::IsFree() const {
    // The service group has already taken off the visitors who are gathering, so this takes off
    // those still at the entrance.
    return ServiceGroup().GetFreePlacesCount() > Entrance().VisitorCount();
}

void CafeRoom::Wire() {
    WireEntrance(ServiceGroup());
    for (const Service::ServicePlace* place : ServiceGroup()) {
        ListenForLife(place->Serviced, [this](Visitor& visitor, bool) { TakePayment(visitor); });
    }
    const auto seeOut = [this](Visitor& visitor, bool isSelfLeave) {
        TrainAdministrator();
        VisitorFreed.Raise(visitor, isSelfLeave);
    };
    // A visitor without a seat is seen out at once, one with a seat when the content lets go, so
    // each trains the administrator once. The lambda copies seeOut, as the local is gone when the
    // events come.
    ListenForLife(ServiceGroup().VisitorLeft, [this, seeOut](Visitor& visitor, bool isSelfLeave) {
        if (!Content().TryAddVisitor(visitor)) {
            seeOut(visitor, isSelfLeave);
        }
    });
    ListenForLife(Content().VisitorLeft, seeOut);
}

} // namespace Game::GameWorld::Rooms

namespace Game::World::Rooms {

void ShopRoom::Wire() {
    WireEntrance(Content());
    for (const auto* place : ServiceGroup()) {
        // Training comes with payment here, so a visitor turned away from full queues brings
        // neither.
        ListenForLife(place->Serviced, [this](Visitor& visitor, bool) {
            TakePayment(visitor);
            TrainAdministrator();
        });
    }
    ListenForLife(ServiceGroup().VisitorLeft,
                  [this](Visitor& visitor, bool isSelfLeave) { VisitorFreed.Raise(visitor, isSelfLeave); });
    ListenForLife(Content().VisitorLeft, [this](Visitor& visitor, bool isSelfLeave) {
        if (!ServiceGroup().TryAddVisitor(visitor)) {
            VisitorFreed.Raise(visitor, isSelfLeave);
        }
    });
}

void RestRoom::Wire() {
    WireEntrance(Content());
    const auto seeOut = [this](Visitor& visitor, bool isSelfLeave) {
        TrainAdministrator();
        VisitorFreed.Raise(visitor, isSelfLeave);
    };
    ListenForLife(ServiceGroup().VisitorLeft, seeOut);
    ListenForLife(Content().VisitorLeft, seeOut);
}

void QueueRoom::Wire() {
    ListenForLife(Entrance().VisitorFreed, [this](Visitor& visitor, bool) {
        VisitorEntered.Raise(visitor, ServiceGroup().TryAddVisitor(visitor));
    });
    // A visitor can be reported twice: with true for gathering, and with false if no queue then
    // has room.
    ListenForLife(ServiceGroup().VisitorEntered,
                  [this](Visitor& visitor, bool isEntered) { VisitorEntered.Raise(visitor, isEntered); });
    ListenForLife(ServiceGroup().VisitorLeft,
                  [this](Visitor& visitor, bool isSelfLeave) { VisitorFreed.Raise(visitor, isSelfLeave); });
}

} // namespace Game::World::Rooms
