#include "Drive/Play.h"

#include "Drive/Driver.h"
#include "Drive/Player/Errands.h"
#include "Drive/Player/Hands.h"
#include "Drive/Tutorial.h"
#include "Engine/Core/Error.h"

#include <algorithm>

namespace Drive {

namespace {

using Player::Errand;
using Player::Hands;

/// No errand keeps the others waiting for longer.
constexpr double LongestTurnSeconds = 20;
constexpr double SecondsBetweenRounds = 1;
/// An offer that pops up can spoil one attempt, but not this many in a row.
constexpr int MostAttempts = 3;

double Now() {
    return Engine::Clock::Current().Seconds();
}

/// An errand, and how it has been going.
class Duty {
public:
    explicit Duty(const Errand& errand) : _errand(errand) {}

    void TakeTurn(Hands& hands, double latestEnd) {
        const double end = std::min(Now() + LongestTurnSeconds, latestEnd);
        if (Now() < _restsUntil) {
            return;
        }
        try {
            while (Now() < end && _errand.Step(hands)) {
                _failures = 0;
                _restsUntil = Now() + _errand.RestSeconds;
            }
        } catch (const Engine::Error& error) {
            if (++_failures == MostAttempts) {
                throw Engine::Error("The player cannot {}: {}", _errand.Name, error.what());
            }
            hands.CloseAll();
        }
    }

private:
    const Errand& _errand;
    double _restsUntil = 0;
    int _failures = 0;
};

} // namespace

void Play(Driver& game, double seconds) {
    const double end = Now() + seconds;
    game.Ready();
    if (!FollowTutorial(game, seconds)) {
        return;
    }
    Hands hands(game);
    std::vector<Duty> duties(Player::Errands().begin(), Player::Errands().end());
    hands.CloseAll();
    while (Now() < end) {
        for (Duty& duty : duties) {
            duty.TakeTurn(hands, end);
        }
        game.Wait(SecondsBetweenRounds);
    }
    hands.CloseAll();
}

} // namespace Drive
