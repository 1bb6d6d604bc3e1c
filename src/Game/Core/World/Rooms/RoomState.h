#pragma once

#include "Game/Core/World/Rooms/Administrator.h"
#include "Game/Core/World/Rooms/ServiceState.h"
#include "Game/Core/World/Visitors/LinkedId.h"
#include "Zelt/Common/Values/ValueGroups.h"

namespace Game::Core::World::Rooms {

class RoomState;

namespace Content {

/// A room's content items, and what the room yields.
class RoomContentState final : public Game::Data::ConfiguredCollection<Improved::ImprovedState> {
public:
    RoomContentState(const Data::RoomContentStateData& data, const Game::Data::Configs::RoomConfig& room);

    Data::RoomContentStateData GetStateData() const { return {.VisitorCount = VisitorCount, .Content = Records()}; }

    /// The world keeps it up to date, and creates that many visitors again at the next start.
    int VisitorCount;
    /// Whether Profit is money a minute, money a service or energy.
    const Game::Data::ImprovedBonusType ProfitType;

private:
    Zelt::Common::Values::Groups::DoubleValueGroup _bonuses;
    Zelt::Boosters::Groups::MultiplyBoosterGroup _boosters;

public:
    /// The bonuses of the items and of the room's own level, times the administrator's, the managers' and others.
    Zelt::Boosters::VariableBoosterValue<Zelt::Common::Values::Groups::DoubleValueGroup,
                                         Zelt::Boosters::Groups::IBoosterGroup>
        Profit;
};

} // namespace Content

/// The energy that a room's bought items use; 0 while the room is closed.
class RoomEnergyCosts final : public Zelt::Common::Values::Stored<int> {
public:
    explicit RoomEnergyCosts(RoomState& room);

    /// False for a room that never uses energy.
    bool IsExist() const { return !_improvedStates.empty(); }
    /// What the bought items use, whether the room is open or not.
    int GetCosts() const;

private:
    std::vector<Improved::ImprovedState*> _improvedStates;
    Engine::Subscription _following;
};

/// How far a room has come, from 0 to 1: the sum of its levels over the sum of their maxima.
class ImprovedProgress final : public Zelt::Common::Values::Stored<double> {
public:
    explicit ImprovedProgress(std::vector<Improved::ImprovedState*> items);

private:
    void Recalculate();

    std::vector<Improved::ImprovedState*> _items;
    Engine::Subscription _following;
};

/// A room of the building. It opens with the first level of its improvement and never closes.
class RoomState final : public Zelt::Common::Openable {
public:
    /// The share of the profit that a visitor of the linked kind pays on top.
    static constexpr double LinkedVisitorProfitValue = 0.5;

    RoomState(const Data::RoomStateData& data, const Game::Data::Configs::RoomConfig& config);

    /// The improvement, then the service places, then the contents.
    std::vector<Improved::ImprovedState*> Items();
    Data::RoomStateData GetStateData() const;

    const int Id;
    const Game::Data::Configs::RoomConfig& Config;
    /// The room's own level.
    Improved::ImprovedState Improvement;
    Rooms::Service::ServiceState Service;
    Rooms::Content::RoomContentState Content;
    Core::Assistants::Administrator Administrator;
    RoomEnergyCosts EnergyCosts;
    Rooms::ImprovedProgress ImprovedProgress;
    Visitors::LinkedId LinkedVisitorId;

private:
    Engine::Subscription _opening;
};

/// The services a minute of all open rooms.
class RoomsFlow final : public Zelt::Common::Values::Stored<double> {
public:
    explicit RoomsFlow(const Zelt::ItemCollection<RoomState>& rooms);

private:
    void Recalculate();

    const Zelt::ItemCollection<RoomState>& _rooms;
    Engine::Subscription _following;
};

/// Every configured room, in file-name order.
class RoomStateCollection final : public Game::Data::ConfiguredCollection<RoomState> {
public:
    explicit RoomStateCollection(const Data::RoomStateCollectionData& data);

    /// Multiplies the experience that every administrator gets from visitors.
    void BoostAdministrators(const Zelt::Boosters::Common::IBooster& booster);

    Data::RoomStateCollectionData GetStateData() const { return {.Content = Records()}; }

    /// In services a minute, despite its name.
    RoomsFlow FlowPerHour;
};

} // namespace Game::Core::World::Rooms
