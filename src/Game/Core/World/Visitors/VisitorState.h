#pragma once

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Core/World/Visitors/Blueprints.h"
#include "Zelt/Common/Dropped/DroppedItems.h"

#include <deque>

namespace Game::Core::World::Visitors {

/// A kind of visitor. A closed one opens with its first blueprint, which it uses up.
class VisitorState final : public Zelt::Common::IOpenable<VisitorState> {
public:
    /// The loyalty levels that each trust level allows.
    static constexpr int LoyaltyLevelOffset = 10;

    VisitorState(const Data::VisitorStateData& data, const Data::VisitorConfig& config);

    bool IsOpen() const override { return _isOpen; }
    Data::VisitorStateData GetStateData() const;

    const int Id;
    const Data::VisitorConfig& Config;
    Blueprints TrustLevel;
    /// Paid for in reputation.
    Improved::LevelUpgradable LoyaltyLevel;
    /// The trust emblems that the next star costs besides its blueprints.
    Zelt::Common::Increments::IntLinearIncrement EmblemsUpgradePrice;
    Zelt::Common::Increments::DoubleLinearIncrement TrustBonus;
    Zelt::Common::Increments::DoubleLinearIncrement LoyaltyBonus;
    /// The product of the two: the share of a room's profit that this kind pays on top.
    Zelt::Common::Values::Groups::DoubleValueGroup TotalBonus;
    LinkedId LinkedRoomId;

private:
    void TryOpen();

    bool _isOpen;
    Engine::Subscription _following;
};

/// The blueprints that a kind still lacks to reach its last star. The more it lacks, the likelier it is drawn.
class VisitorBlueprintsRemainder final : public Zelt::Common::Dropped::DroppedItem<VisitorState>,
                                         public Zelt::Common::Values::Stored<int> {
public:
    VisitorBlueprintsRemainder(VisitorState& kind, int remainder);

private:
    void Set(int remainder);

    Engine::Subscription _following;
};

/// What chests draw from. Its value is the number of blueprints that all kinds together still lack.
class VisitorsBlueprintCollection final : public Zelt::Common::Values::Stored<int> {
public:
    explicit VisitorsBlueprintCollection(const Zelt::ItemCollection<VisitorState>& kinds);

    /// Null once no kind lacks a blueprint.
    VisitorState* GetRandom() const { return _items.GetRandom(); }

private:
    std::deque<VisitorBlueprintsRemainder> _remainders;
    Zelt::Common::Dropped::DroppedItems<VisitorState> _items;
    Zelt::Common::Values::Groups::IntValueGroup _blueprintsTotalCount;
    Engine::Subscription _relaying;
};

/// Every configured kind, in the order of their ids.
class VisitorStateCollection final : public Game::Data::ConfiguredCollection<VisitorState> {
public:
    /// Restores the rooms' side of the links. A link to a room that does not exist, or is taken, is dropped.
    VisitorStateCollection(const Data::VisitorStateCollectionData& data, const Rooms::RoomStateCollection& rooms);

    Data::VisitorStateCollectionData GetStateData() const { return {.Content = Records()}; }

    VisitorsBlueprintCollection Blueprints;
};

} // namespace Game::Core::World::Visitors
