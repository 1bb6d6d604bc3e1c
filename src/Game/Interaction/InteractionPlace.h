#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Delegates.h"
#include "Game/Improved/IImprovedStateIncludable.h"
#include "Game/Interaction/Occupancy.h"
#include "Zelt/Common/Occupied/OccupiedGroupArray.h"
#include "Zelt/Common/Values/Values.h"

#include <vector>

namespace Game::Interaction {

namespace Common {

/// Something that hosts visitors for a while. A refusal changes nothing, and the caller keeps the visitor.
class IVisitorAdditive {
public:
    virtual ~IVisitorAdditive() = default;

    /// Walks the visitor in from where it stands.
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    /// Puts the visitor in its spot at once. For re-creating saved visitors.
    virtual bool TryLoadVisitor(Visitor& visitor) = 0;
    /// Gives up one visitor, for whom it raises VisitorLeft with false; or null. An Error where not supported.
    virtual Visitor* TryGetVisitor();

    /// Raised exactly once for each visitor that was taken.
    Delegates::VisitorLeft VisitorLeft;
};

/// TryAddVisitor or TryLoadVisitor, for hosts that choose a spot for both in the same way.
using Admission = bool (IVisitorAdditive::*)(Visitor&);

/// A host that passes each visitor to one of the hosts within it.
template <class Contract = IVisitorAdditive>
class Admitting : public Contract {
public:
    bool TryAddVisitor(Visitor& visitor) final { return TryAdmit(visitor, &IVisitorAdditive::TryAddVisitor); }
    bool TryLoadVisitor(Visitor& visitor) override { return TryAdmit(visitor, &IVisitorAdditive::TryLoadVisitor); }

private:
    virtual bool TryAdmit(Visitor& visitor, Admission admission) = 0;
};

/// Where visitors use one improvable item of a room's content. It opens with the item.
class IInteractionPlace : public IVisitorAdditive,
                          public Zelt::Common::Occupied::IOccupied,
                          public Improved::IImprovedStateIncludable {
public:
    /// How many visitors it counts for in the content's capacity.
    virtual int PlaceCount() const = 0;
    virtual void Init(Improved::ImprovedState& improvedState) = 0;

    bool IsFree() const { return IsOpen() && !IsBusy(); }
};

/// One spot for one visitor.
class InteractionPoint : public Engine::Component,
                         public WithOccupancy<Zelt::Common::Occupied::IOccupied>,
                         public IVisitorAdditive {
public:
    virtual void Init() { Open(); }
    /// Puts the visitor on the point's own object, and goes on as if it had walked there.
    bool TryLoadVisitor(Visitor& visitor) override;

protected:
    /// False if the point is busy.
    bool TryHold(Visitor& visitor);
    /// Raises VisitorLeft before the point is freed, so handlers still see it busy.
    void OnVisitorFreed(bool isSelfLeave);

    Visitor* _visitor = nullptr;
};

/// A place made of points. It is busy while all of them are.
class InteractionPlace : public Engine::Component, public Admitting<WithOccupancy<IInteractionPlace>> {
public:
    struct Setup {
        /// The content item's.
        int Id = 0;
        int PlaceCount = 0;
        std::vector<InteractionPoint*> InteractionPoints;
    };
    explicit InteractionPlace(Setup setup);

    int Id() const final { return _id; }
    int PlaceCount() const final { return _placeCount; }
    Improved::ImprovedState& ImprovedState() const final { return *_improvedState; }
    void Init(Improved::ImprovedState& improvedState) final;

protected:
    /// Offers the visitor to the points in order.
    bool TryAdmit(Visitor& visitor, Admission admission) override;
    void OnVisitorFreed(Visitor& visitor, bool isSelfLeave) { VisitorLeft.Raise(visitor, isSelfLeave); }

    std::vector<InteractionPoint*> _points;

private:
    void RefreshBusy();

    int _id;
    int _placeCount;
    Improved::ImprovedState* _improvedState = nullptr;
    Engine::Subscription _opening;
};

/// A content item that no visitor goes to.
class EmptyInteractionPlace final : public InteractionPlace {
public:
    struct Setup {
        int Id = 0;
        int PlaceCount = 0;
    };
    explicit EmptyInteractionPlace(Setup setup) : InteractionPlace({.Id = setup.Id, .PlaceCount = setup.PlaceCount}) {}

    Visitor* TryGetVisitor() override { return nullptr; }
};

} // namespace Common

/// The capacity of those of the places that are open.
class InteractionPlaceCounter final : public Zelt::Common::Values::Stored<int> {
public:
    explicit InteractionPlaceCounter(std::vector<Common::IInteractionPlace*> collection);

    void Recalculate();

private:
    std::vector<Common::IInteractionPlace*> _collection;
    Engine::Subscription _following;
};

} // namespace Game::Interaction
