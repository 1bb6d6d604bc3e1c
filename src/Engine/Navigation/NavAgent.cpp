/*
 * Walks agents along paths over a navigation mesh and lets them step aside for one another.
 * NavSurface advances its walkers at each navigation step and reports arrivals once all have
 * moved. An agent keeps its point on the path apart from its sideways offset, so avoidance never
 * disturbs the path; the two are added up for the object's position. Agents find their neighbours
 * through a grid of squares on the surface, where they enter themselves anew at each look.
 */
#include "Engine/Navigation/NavAgent.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float SmallestBerth = 0.15F;
constexpr float WidestBerth = 1.3F;

/// An agent makes way for those who are this near its line, from just behind it to this far ahead.
constexpr float ElbowRoom = 0.6F;
constexpr float LookBehind = 0.4F;
constexpr float LookAhead = 1.6F;
constexpr float SecondsBetweenLooks = 0.12F;

constexpr float FurthestAside = 0.9F;
constexpr float SideStepSpeed = 1.3F;
constexpr float RadiansPerSecond = 10;

/// Spreads 0, 1, 2... evenly between 0 and 1, without drawing on the game's random source.
float Scatter(unsigned number) {
    // 1 gives 40503 / 65535, about 0.618; 2 wraps round to 15470, about 0.236.
    return static_cast<float>((number * 40503U) & 0xFFFFU) / 0xFFFF;
}

Vector3 Limited(Vector3 vector, float length) {
    const float squared = glm::dot(vector, vector);
    // A zero vector takes the second branch for any length from 0 up, so nothing is divided by
    // zero.
    return squared > length * length ? vector * (length / std::sqrt(squared)) : vector;
}

} // namespace

NavSurface::NavSurface(const Setup& setup)
    : _mesh(setup.Floors, setup.Obstacles),
      _squareCounts(_mesh.Bounds().Size() / SquareSize + 1.0F),
      _squares(static_cast<std::size_t>(_squareCounts.x) * _squareCounts.y) {}

void NavSurface::OnEnable() {
    ListenWhileEnabled(FrameSteps::Current().Navigation, [this](float seconds) { Advance(seconds); });
}

void NavSurface::Advance(float seconds) {
    _arrivals.clear();
    for (NavAgent* walker : _walkers) {
        // Arrivals are only noted here, because Stop reorders the list that this loop walks
        // through.
        if (walker->Advance(seconds)) {
            _arrivals.push_back(walker);
        }
    }
    // Handlers may start and stop walks, so they run last.
    for (NavAgent* agent : _arrivals) {
        agent->Stop();
    }
    for (NavAgent* agent : _arrivals) {
        // The handler of an earlier arrival may have sent this agent off again; it then has not
        // arrived.
        if (!agent->IsWalking()) {
            agent->Arrived.Raise();
        }
    }
}

int NavSurface::SquareAt(Vector3 point) const {
    const Vector2Int square((Vector2(point.x, point.z) - _mesh.Bounds().Min) * (1 / SquareSize));
    // Keeps off the outermost squares, so that the eight neighbours which ChooseSide reads are
    // always in the grid. std::clamp needs at least three squares each way for this.
    return std::clamp(square.y, 1, _squareCounts.y - 2) * _squareCounts.x +
           std::clamp(square.x, 1, _squareCounts.x - 2);
}

NavAgent::NavAgent(Setup setup)
    : _surface(setup.Surface),
      _speed(setup.Speed),
      _berth(std::lerp(SmallestBerth, WidestBerth, Scatter(_surface._agentsMade++))) {}

void NavAgent::OnEnable() {
    _onPath = Owner().Position();
    TakeSquare();
}

void NavAgent::OnDisable() {
    // Stop comes first, since it enters a walking agent into a square again.
    Stop();
    LeaveSquare();
}

void NavAgent::SetDestination(Vector3 destination) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The position already contains any offset from an earlier walk, so the new path starts there
    // and the offset back at zero. Height is dropped.
    _onPath = Owner().Position() * Vector3{1, 0, 1};
    _aside = _wantedAside = Vector3{0};
    // A failure is only logged and the walk goes on, so FindPath has to leave at least one corner
    // for HeadForCorner either way.
    if (!_surface.Mesh().FindPath(_onPath, destination, _corners, _berth)) {
        Log::Warning("No way leads from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", _onPath.x, _onPath.z, destination.x,
                     destination.z);
    }
    _toDestination = 0;
    for (Vector3 from = _onPath; const Vector3& corner : _corners) {
        _toDestination += glm::distance(std::exchange(from, corner), corner);
    }

    const Vector3 forward = Owner().Forward();
    // Read back from the object, which may have been turned since the last walk.
    _heading = _wantedHeading = std::atan2(forward.x, forward.z);
    _nextCorner = 0;
    HeadForCorner();
    if (!IsWalking()) {
        _walkerIndex = static_cast<int>(_surface._walkers.size());
        _surface._walkers.push_back(this);
    }
    // After joining the walkers, because the slot depends on IsWalking.
    TakeSquare();
}

void NavAgent::Stop() {
    if (!IsWalking()) {
        return;
    }
    auto& walkers = _surface._walkers;
    // The last walker fills the gap, which saves moving the rest. The agent's own index is reset
    // only afterwards, as it may itself be the last.
    walkers[_walkerIndex] = walkers.back();
    walkers.back()->_walkerIndex = _walkerIndex;
    walkers.pop_back();
    _walkerIndex = NotWalking;
    // Taking the offset into the path point leaves the agent standing where it is.
    _onPath += std::exchange(_aside, Vector3{0});
    TakeSquare();
}

bool NavAgent::Advance(float seconds) {
    const bool hasArrived = FollowPath(_speed * seconds);
    _secondsToNextLook -= seconds;
    if (_secondsToNextLook <= 0) {
        _secondsToNextLook = SecondsBetweenLooks;
        TakeSquare();
        ChooseSide();
    }
    StepAside(seconds);
    Turn(seconds);
    Owner().SetPosition(_onPath + _aside);
    return hasArrived;
}

bool NavAgent::FollowPath(float distance) {
    _toDestination = std::max(_toDestination - distance, 0.0F);
    // Distance left over at a corner carries on into the next stretch: a step of 0.5 with the
    // corner 0.2 away goes 0.3 beyond it. Stretches of no length are passed too.
    while (distance >= _toCorner) {
        distance -= _toCorner;
        _onPath = _corners[_nextCorner];
        if (++_nextCorner == _corners.size()) {
            _toDestination = 0;
            return true;
        }
        HeadForCorner();
    }
    _toCorner -= distance;
    // Measured back from the corner, so rounding does not build up over many steps.
    _onPath = _corners[_nextCorner] - _direction * _toCorner;
    return false;
}

void NavAgent::HeadForCorner() {
    const Vector3 stretch = _corners[_nextCorner] - _onPath;
    _toCorner = glm::length(stretch);
    // A corner this close gives no dependable direction, so the previous one stays.
    if (_toCorner > 1e-3F) {
        _direction = stretch / _toCorner;
        _wantedHeading = std::atan2(stretch.x, stretch.z);
    }
}

void NavAgent::ChooseSide() {
    const Vector3 position = _onPath + _aside;
    const Vector3 left{_direction.z, 0, -_direction.x};
    // The middle of the range looked at, 0.6 ahead of the agent.
    const int centre = _surface.SquareAt(position + _direction * ((LookAhead - LookBehind) / 2));
    float push = 0;
    bool isAlone = true;
    for (const int row : {-_surface._squareCounts.x, 0, _surface._squareCounts.x}) {
        for (const int column : {-1, 0, 1}) {
            for (const NavAgent* other : _surface._squares[centre + row + column]) {
                if (other == nullptr || other == this) {
                    continue;
                }
                const Vector3 toOther = other->_onPath + other->_aside - position;
                const float ahead = glm::dot(toOther, _direction);
                // Those beyond the destination are not in the way.
                if (ahead < -LookBehind || ahead > std::min(LookAhead, _toDestination)) {
                    continue;
                }
                isAlone = false;
                const float beside = glm::dot(toOther, left);
                // Pushes away from the other's side, harder the nearer it is to the line: 0.2 to
                // the left gives 0.4 to the right. One exactly on the line still gives the full
                // 0.6 to one side.
                push -= std::copysign(std::max(ElbowRoom - std::abs(beside), 0.0F), beside);
            }
        }
    }
    const float side = glm::dot(_aside, left);
    // With nobody near, the offset shrinks by a tenth at each look, which brings the agent gently
    // back to its path.
    _wantedAside = left * std::clamp(isAlone ? side * 0.9F : side + push, -FurthestAside, FurthestAside);
}

void NavAgent::StepAside(float seconds) {
    if (_aside == Vector3{0} && _wantedAside == Vector3{0}) {
        return;
    }
    // The cap by the remaining way brings the offset to zero on arrival, so the agent ends on its
    // destination.
    _aside = Limited(_aside + Limited(_wantedAside - _aside, SideStepSpeed * seconds), _toDestination);
    constexpr float retreat = 0.03F;
    while (_aside != Vector3{0} && _surface.Mesh().Clearance(_onPath + _aside) < 0) {
        // Draws back towards the path until the mesh has room. Limited hands over a last piece
        // shorter than 0.03 whole, so the offset reaches exactly zero and the loop ends.
        _aside -= Limited(_aside, retreat);
    }
    // Shrinking by tenths would hardly ever end; this lets the early return above take effect.
    if (glm::dot(_wantedAside, _wantedAside) < 1e-4F) {
        _wantedAside = Vector3{0};
    }
}

void NavAgent::Turn(float seconds) {
    if (_heading == _wantedHeading) {
        return;
    }
    // Picks the shorter way round: from 3 to -3 radians it is about 0.28 and not -6.
    const float left = std::remainder(_wantedHeading - _heading, 2 * std::numbers::pi_v<float>);
    const float step = RadiansPerSecond * seconds;
    _heading = std::abs(left) <= step ? _wantedHeading : _heading + std::copysign(step, left);
    Owner().SetRotation(Yaw(_heading * (180 / std::numbers::pi_v<float>)));
}

void NavAgent::TakeSquare() {
    LeaveSquare();
    // Walking and standing agents have a slot each, and the latest to come takes it over from
    // whoever was there.
    _square = &_surface._squares[_surface.SquareAt(_onPath + _aside)][IsWalking() ? 0 : 1];
    *_square = this;
}

void NavAgent::LeaveSquare() {
    // The slot may belong to another agent by now, whose entry must stay.
    if (_square != nullptr && *_square == this) {
        *_square = nullptr;
    }
    _square = nullptr;
}

} // namespace Engine
