/*
 * Builds the visitor kinds from configuration and save, opens them, and weighs whose blueprints
 * are drawn. A blueprint added to a kind's stock may open it and lowers its remainder, which
 * passes through the summing group into the collection's own value. The kinds are built first,
 * then their blueprint pool, and last the rooms receive their side of the links, so the rooms must
 * exist beforehand.
 */
#include "Game/Core/World/Visitors/VisitorState.h"

#include "Game/Data/Catalogue.h"

namespace Game::Core::World::Visitors {

namespace MatchGroup = Zelt::Common::Values::Groups::MatchGroup;

namespace {

// Sums the prices of the levels still ahead, plus one blueprint for opening, less the stock. With
// prices 2 and 4 ahead, a closed kind with no stock lacks 1 + 2 + 4 = 7, and an open one with 3 in
// stock lacks 3. The result is negative when the stock more than covers the rest.
int MissingBlueprints(const VisitorState& kind) {
    const Blueprints& trust = kind.TrustLevel;
    if (trust.Level.IsMax()) {
        return 0;
    }
    int needed = kind.IsOpen() ? 0 : 1;
    for (int level = trust.Level.Value(); level < trust.Level.MaxValue.Value(); ++level) {
        needed += trust.UpgradePrice.GetValueForCount(level);
    }
    return needed - trust.Currency.Value();
}

} // namespace

VisitorState::VisitorState(const Data::VisitorStateData& data, const Data::VisitorConfig& config)
    : Id(config.Id),
      Config(config),
      TrustLevel(data.TrustLevel, config.TrustLevel),
      LoyaltyLevel(data.LoyaltyLevel, TrustLevel.Level.Value() * LoyaltyLevelOffset,
                   config.LoyaltyLevel.LevelUpgradableData),
      EmblemsUpgradePrice(TrustLevel.Level, config.EmblemsUpgradePrice, config.EmplemsIncreaseUpgradePrice,
                          config.TrustLevel.HasZeroLevel),
      TrustBonus(TrustLevel.Level, config.TrustLevel.Bonus, config.TrustLevel.IncreaseBonus, false),
      LoyaltyBonus(LoyaltyLevel.Level, config.LoyaltyLevel.Bonus, config.LoyaltyLevel.IncreaseBonus, true),
      TotalBonus(MatchGroup::MultiplicationMatchGroup()),
      _isOpen(config.IsOpen || data.IsOpen) {
    TotalBonus.Add(TrustBonus, false).Add(LoyaltyBonus);
    // A closed kind starts without a room, whatever link was saved.
    if (_isOpen) {
        LinkedRoomId.SetValue(data.LinkedRoomId);
    }
    _following += TrustLevel.Currency.Added.Subscribe([this] { TryOpen(); });
    // Loyalty's maximum moves with trust: a rise from 2 to 3 lifts it from 20 to 30.
    _following += TrustLevel.Level.ValueChanged.Subscribe(
        [this](int trust) { LoyaltyLevel.Level.MaxValue.Set(trust * LoyaltyLevelOffset); });
}

Data::VisitorStateData VisitorState::GetStateData() const {
    return {.Id = Id,
            .IsOpen = _isOpen,
            .TrustLevel = TrustLevel.GetStateData(),
            .LoyaltyLevel = LoyaltyLevel.Level.Value(),
            .LinkedRoomId = LinkedRoomId.Value()};
}

void VisitorState::TryOpen() {
    if (!_isOpen && TrustLevel.Currency.Value() > 0 && TrustLevel.Currency.TrySpend(1)) {
        // Set before the event, so that listeners find the kind already open.
        _isOpen = true;
        OpenChanged.Raise(*this, true);
    }
}

VisitorBlueprintsRemainder::VisitorBlueprintsRemainder(VisitorState& kind, int remainder)
    : DroppedItem(kind),
      // Spending changes nothing: those blueprints were counted when they came.
      _following(kind.TrustLevel.Currency.Added.Subscribe([this](int added) { Set(std::max(Value() - added, 0)); })) {
    Set(remainder);
}

void VisitorBlueprintsRemainder::Set(int remainder) {
    Assign(remainder);
    if (remainder > 0) {
        // With 4 blueprints missing and a configured weight of 5, the item weighs 20.
        SetWeight(remainder * Item.Config.Weight);
    } else {
        // Nothing raises a remainder again, so at zero the item stops listening and withdraws.
        _following.Silence();
        Remove();
    }
}

VisitorsBlueprintCollection::VisitorsBlueprintCollection(const Zelt::ItemCollection<VisitorState>& kinds)
    : _blueprintsTotalCount(MatchGroup::AdditionIntMatchGroup()),
      _relaying(_blueprintsTotalCount.ValueChanged.Subscribe([this](int total) { Assign(total); })) {
    for (VisitorState& kind : kinds) {
        if (const int missing = MissingBlueprints(kind); missing > 0) {
            // The remainder's subscription captures its address, and a deque does not move its
            // elements when it grows at the end.
            VisitorBlueprintsRemainder& remainder = _remainders.emplace_back(kind, missing);
            _items.Add(remainder);
            _blueprintsTotalCount.Add(remainder);
        }
    }
}

VisitorStateCollection::VisitorStateCollection(const Data::VisitorStateCollectionData& data,
                                               const Rooms::RoomStateCollection& rooms)
    : ConfiguredCollection(data.Content, Game::Data::Catalogue::Visitors()), Blueprints(*this) {
    for (VisitorState& kind : *this) {
        Rooms::RoomState* room = rooms.TryGetItem(kind.LinkedRoomId.Value());
        if (room != nullptr && !room->LinkedVisitorId.IsBusy()) {
            // Kinds claim rooms in collection order: if kinds 1 and 2 both saved room 3, kind 1
            // keeps it and kind 2 is cleared.
            room->LinkedVisitorId.SetValue(kind.Id);
        } else {
            kind.LinkedRoomId.Clear();
        }
    }
}

} // namespace Game::Core::World::Visitors
