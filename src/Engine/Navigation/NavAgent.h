#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <vector>

namespace Engine {

class NavAgent;

/// A navigation mesh and the agents on it. It moves those that walk; one that stands costs nothing.
class NavSurface final : public Component {
public:
    struct Setup {
        std::vector<Footprint> Floors;
        std::vector<Footprint> Obstacles;
    };

    explicit NavSurface(const Setup& setup);

    const NavMesh& Mesh() const { return _mesh; }

private:
    friend NavAgent;

    /// A square of ground remembers only the last walker and the last bystander that came to it. That is enough to
    /// step round them, and it bounds the work however dense the crowd.
    using Square = std::array<const NavAgent*, 2>;
    static constexpr float SquareSize = 0.75F;

    void OnEnable() override;
    void Advance(float seconds);
    /// Never a square of the border, so all eight around it exist.
    int SquareAt(Vector3 point) const;

    NavMesh _mesh;
    Vector2Int _squareCounts;
    std::vector<Square> _squares;
    std::vector<NavAgent*> _walkers;
    std::vector<NavAgent*> _arrivals;
    unsigned _agentsMade = 0;
};

/// Walks its object to a destination, facing where it goes.
///
/// It advances along its path at its full speed whatever is in the way, so it always arrives. Keeping apart only
/// shows it a little to one side of that path. While it is disabled, others take no notice of it; that is also the
/// time to move its object by hand.
class NavAgent final : public Component {
public:
    struct Setup {
        NavSurface& Surface;
        /// Metres a second.
        float Speed = 1;
    };

    explicit NavAgent(Setup setup);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Replaces the walk under way. A disabled agent ignores it. A destination that the mesh does not lead to is
    /// reached all the same, with a warning in the log.
    void SetDestination(Vector3 destination);
    /// Ends the walk where it is, without Arrived.
    void Stop();
    bool IsWalking() const { return _walkerIndex != NotWalking; }

    Event<> Arrived;

private:
    friend NavSurface;
    static constexpr int NotWalking = -1;

    void OnEnable() override;
    void OnDisable() override;

    /// True on arrival.
    bool Advance(float seconds);
    bool FollowPath(float distance);
    void HeadForCorner();
    void ChooseSide();
    void StepAside(float seconds);
    void Turn(float seconds);
    void TakeSquare();
    void LeaveSquare();

    NavSurface& _surface;
    float _speed;
    /// How wide this agent takes its turns, so that a crowd does not walk in one line.
    float _berth;
    int _walkerIndex = NotWalking;
    const NavAgent** _square = nullptr;

    std::vector<Vector3> _corners;
    std::size_t _nextCorner = 0;
    Vector3 _onPath{0};
    Vector3 _direction{0, 0, 1};
    float _toCorner = 0;
    float _toDestination = 0;

    Vector3 _aside{0};
    Vector3 _wantedAside{0};
    float _secondsToNextLook = 0;

    /// In radians.
    float _heading = 0;
    float _wantedHeading = 0;
};

} // namespace Engine
