#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Actions/VisitorActionGroup.h"

#include <vector>

namespace Game::Ways {

namespace Common {

/// A point that any number of visitors can be walking to.
class WayPoint final : public Engine::Component {
public:
    /// The id is the point's index in its way.
    explicit WayPoint(int id) : _id(id) {}

    int Id() const { return _id; }
    void AddVisitor(Visitor& visitor);

    /// A visitor has arrived at the point with that id.
    Engine::Event<int, Visitor&> VisitorFreed;

private:
    void OnCreate() override;

    int _id;
    Actions::VisitorActionGroup _actionGroup;
};

class IWay {
public:
    virtual ~IWay() = default;
    /// The visitor walks the way from that point on; from the first, if none is given.
    virtual void AddVisitor(Visitor& visitor, const WayPoint* point) = 0;

    /// A visitor has come to the end of the last way of a chain.
    Engine::Event<Visitor&> VisitorFreed;
};

/// Points that are walked in order.
class Way : public Engine::Component, public IWay {
public:
    /// 0 for no point, and with a warning for one that is not on this way.
    int GetIndex(const WayPoint* point) const;
    const Engine::Object& GetStartPoint() const { return _points.front()->Owner(); }

protected:
    explicit Way(std::vector<WayPoint*> points) : _points(std::move(points)) {}

    void OnCreate() override;
    virtual void OnVisitorFreed(int id, Visitor& visitor) = 0;

    std::vector<WayPoint*> _points;
};

} // namespace Common

/// A way that leads on to at most one other.
class SingleWay final : public Common::Way {
public:
    struct Setup {
        std::vector<Common::WayPoint*> Points;
        SingleWay* NextWay = nullptr;
        /// Where the next way is joined.
        const Common::WayPoint* NextWayPoint = nullptr;
    };
    explicit SingleWay(Setup setup);

    void AddVisitor(Visitor& visitor, const Common::WayPoint* point) override;

private:
    void OnVisitorFreed(int id, Visitor& visitor) override;

    SingleWay* _nextWay;
    const Common::WayPoint* _nextWayPoint;
};

/// A spot in the street where a visitor can appear as if it had been on its way.
class SingleWayPoint final : public Engine::Component {
public:
    struct Setup {
        SingleWay& NextWay;
        const Common::WayPoint& NextWayPoint;
    };
    explicit SingleWayPoint(Setup setup) : _setup(setup) {}

    void LoadVisitor(Visitor& visitor);

private:
    Setup _setup;
};

} // namespace Game::Ways
