/*
 * Builds the rooms from their saved records and derives from their levels what they yield, what
 * energy they use, how far they have come and how many services they offer. Energy use, progress
 * and flow each subscribe to their sources in the constructor, compute once there, and compute
 * again in full whenever a source changes. Opening a room, which follows from its first level,
 * thereby brings in both its energy use and its flow.
 */
#include "Game/Core/World/Rooms/RoomState.h"

#include "Game/Data/Catalogue.h"

namespace Game::Core::World::Rooms {

using Game::Data::Configs::RoomConfig;
using Improved::ImprovedState;

Content::RoomContentState::RoomContentState(const Data::RoomContentStateData& data, const RoomConfig& room)
    : ConfiguredCollection(data.Content, room.Content),
      VisitorCount(data.VisitorCount),
      ProfitType(room.ProfitType()),
      _bonuses(Zelt::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup()),
      Profit(_bonuses, _boosters) {
    for (const ImprovedState& item : *this) {
        _bonuses.Add(item.Bonus, false);
    }
    // The items were added with false, so the sum is brought up to date here, once for all of
    // them.
    _bonuses.Recalculate();
}

RoomEnergyCosts::RoomEnergyCosts(RoomState& room) {
    // Leaving before the list is filled is what makes IsExist return false; nothing is subscribed
    // either.
    if (!room.Config.UsesEnergy()) {
        return;
    }
    _improvedStates = room.Items();
    const auto recalculate = [this, &room] { Assign(room.IsOpen() ? GetCosts() : 0); };
    for (const ImprovedState* item : _improvedStates) {
        _following += item->EnergyCosts.ValueChanged.Subscribe(recalculate);
    }
    _following += room.OpenChanged.Subscribe(recalculate);
    recalculate();
}

int RoomEnergyCosts::GetCosts() const {
    int costs = 0;
    for (const ImprovedState* item : _improvedStates) {
        // Level 0 means not bought yet, so the item uses nothing.
        if (item->Upgrade.Level.Value() != 0) {
            // A saturating sum stays at the limit of int where a plain one would overflow.
            costs = Zelt::ZeltMath::SaturatingSum(costs, item->EnergyCosts.Value());
        }
    }
    return costs;
}

ImprovedProgress::ImprovedProgress(std::vector<ImprovedState*> items) : _items(std::move(items)) {
    for (const ImprovedState* item : _items) {
        _following += item->Upgrade.Level.ValueChanged.Subscribe([this] { Recalculate(); });
    }
    Recalculate();
}

void ImprovedProgress::Recalculate() {
    double levels = 0;
    double maxima = 0;
    for (const ImprovedState* item : _items) {
        levels += item->Upgrade.Level.Value();
        maxima += item->Upgrade.Level.MaxValue.Value();
    }
    // Both sums are doubles, so the division keeps its fraction: levels 3 and 1 with maxima of 10
    // each give 4 / 20 = 0.2.
    Assign(levels / maxima);
}

// The order of the members matters: EnergyCosts and ImprovedProgress call Items() while they are
// being built, so the improvement, the service places and the contents must exist by then.
RoomState::RoomState(const Data::RoomStateData& data, const RoomConfig& config)
    : Id(config.Id),
      Config(config),
      Improvement(data.Improvement, config.Improvement),
      Service(data.Service, config.ServicePlaces),
      Content(data.Content, config),
      Administrator(data.Administrator, config.Administrator),
      EnergyCosts(*this),
      ImprovedProgress(Items()),
      _opening(Improvement.Upgrade.Level.ValueChanged.Subscribe([this] { SetOpen(true); })) {
    // The room's own bonus joins the sum before the boosters multiply it. Items worth 4 and 6, a
    // room bonus of 10 and an administrator's 1.5 give 20 * 1.5 = 30.
    Content.Profit.BaseValue.Add(Improvement.Bonus);
    if (Administrator.IsAvailable) {
        Content.Profit.BoosterGroup.Add(Administrator.Bonus);
    }
    // Done last, when EnergyCosts is already listening to OpenChanged, so a room that was saved
    // open gets its costs counted.
    SetOpen(Improvement.IsOpen());
}

// The pointers lead into this room's own members, so they must not be used after the room is gone.
std::vector<ImprovedState*> RoomState::Items() {
    std::vector<ImprovedState*> items{&Improvement};
    for (ImprovedState& place : Service) {
        items.push_back(&place);
    }
    for (ImprovedState& item : Content) {
        items.push_back(&item);
    }
    return items;
}

Data::RoomStateData RoomState::GetStateData() const {
    return {.Id = Id,
            .Improvement = Improvement.GetStateData(),
            .Service = Service.GetStateData(),
            .Content = Content.GetStateData(),
            .Administrator = Administrator.GetStateData()};
}

RoomsFlow::RoomsFlow(const Zelt::ItemCollection<RoomState>& rooms) : _rooms(rooms) {
    const auto recalculate = [this] { Recalculate(); };
    for (const RoomState& room : rooms) {
        _following += room.Service.Flow.ValueChanged.Subscribe(recalculate);
        _following += room.OpenChanged.Subscribe(recalculate);
    }
    Recalculate();
}

void RoomsFlow::Recalculate() {
    double flow = 0;
    for (const RoomState& room : _rooms) {
        // A closed room adds nothing, whatever its service places could do: flows of 2 and 3 with
        // the second room closed give 2.
        if (room.IsOpen()) {
            flow += room.Service.Flow.Value();
        }
    }
    Assign(flow);
}

// The base class creates the rooms before FlowPerHour is built, which can therefore subscribe to
// all of them.
RoomStateCollection::RoomStateCollection(const Data::RoomStateCollectionData& data)
    : ConfiguredCollection(data.Content, Game::Data::Catalogue::Rooms()), FlowPerHour(*this) {}

void RoomStateCollection::BoostAdministrators(const Zelt::Boosters::Common::IBooster& booster) {
    for (RoomState& room : *this) {
        // Rooms without an administrator still hold an Administrator object, so the flag has to be
        // checked.
        if (room.Administrator.IsAvailable) {
            room.Administrator.Experience.BonusMultiplier.Add(booster);
        }
    }
}

} // namespace Game::Core::World::Rooms
