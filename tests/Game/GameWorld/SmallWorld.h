/*
 * Gives a test a bare scene in which visitors can be spawned, moved and handed over. Members are
 * built in the order they are declared, so the surface is there before the template whose function
 * uses it. Tests place spots with At, get visitors from Spawn and read what Record has collected.
 */
#pragma once

#include "Engine/Navigation/NavAgent.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Visitors/Visitor.h"
#include "Game/Visitors/VisitorSupply.h"
#include "Support/TestRun.h"
#include "Zelt/Time/Timer/TimerTicker.h"

#include <gtest/gtest.h>

namespace Game {

/// An empty floor of 40 by 40 metres, a new game's state, and visitors of kind 1.
class SmallWorld : public testing::Test, public Support::TestRun {
protected:
    struct HandOver {
        // Compared by address, so two entries match only for the very same visitor and flag.
        const Visitor* Who;
        bool Flag;
        bool operator==(const HandOver&) const = default;
    };
    using HandOvers = std::vector<HandOver>;

    static Engine::Object& At(float x, float z, float turn = 0) {
        Engine::Object& object = Root().AddChild("Spot");
        object.SetPosition({x, 0, z});
        object.SetRotation(Engine::Yaw(turn));
        return object;
    }

    // The result of Find is used unchecked, so the template's function must add a Visitor.
    Visitor& Spawn(float x = 0, float z = 0) { return *Pool.Spawn(Template, {x, 0, z}).Find<Visitor>(); }

    static bool IsAt(const Visitor& visitor, const Engine::Object& spot) {
        // Leaves a centimetre of slack for rounding in float positions.
        return glm::distance(visitor.Owner().Position(), spot.Position()) < 0.01F;
    }

    /// A list that fills as the event is raised.
    const HandOvers& Record(const Delegates::VisitorLeft& event) {
        // The lambda below keeps a reference to this list. Growing a deque at its end leaves the
        // elements in place, where a vector could move them.
        HandOvers& list = _records.emplace_back();
        Listening += event.Subscribe([&list](Visitor& visitor, bool flag) { list.push_back({&visitor, flag}); });
        return list;
    }

    Zelt::Time::Timer::TimerTicker& Ticker = Root().Add<Zelt::Time::Timer::TimerTicker>();
    Core::World::GameCurrency Currency{{}};
    Core::World::BuildingState Building{{}};
    Engine::NavSurface& Ground = Root().Add<Engine::NavSurface>({.Floors = {{.Size = {40, 40}}}});
    Engine::ObjectPool& Pool = Root().AddChild("Visitors").Add<Engine::ObjectPool>();
    const Visitors::VisitorTemplate Template{{"Visitor",
                                              [this](Engine::Object& object) {
                                                  // Built from the bottom up: the movement needs the
                                                  // agent, and the visitor needs the movement.
                                                  auto& agent =
                                                      object.Add<Engine::NavAgent>({.Surface = Ground, .Speed = 4});
                                                  auto& movement =
                                                      object.Add<Visitors::Common::VisitorMovement>({.Agent = agent});
                                                  object.Add<Visitor>({.Id = 1, .Movement = movement});
                                              }},
                                             1};
    Engine::Subscription Listening;

private:
    std::deque<HandOvers> _records;
};

} // namespace Game
