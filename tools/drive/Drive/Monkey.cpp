/*
 * Throws random input at the game until the time on the game's clock is up, with a short random
 * rest after each action. An action under way at the end is still finished.
 */
#include "Drive/Monkey.h"

#include "Drive/Driver.h"
#include "Drive/TapTargets.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Screen.h"

#include <cmath>

namespace Drive {

namespace {

constexpr float LongestRestSeconds = 0.3F;
// An exponent from 0 to 1 is applied to these 14,400 seconds: 0 gives 1 second, 0.5 gives 120, and
// 1 gives all four hours.
constexpr float LongestAwaySeconds = 4 * 3600;

Engine::Vector2 AnyPixel(Engine::Random& random) {
    const Engine::Vector2 size = Engine::Screen::Current().Size();
    return {random.Range(0.0F, size.x), random.Range(0.0F, size.y)};
}

void Act(Driver& game, Engine::Random& random) {
    // Out of 100 rolls, about 55 tap a target, 20 touch anywhere, 12 drag, 4 zoom, 7 go back and 2
    // leave the game.
    const int roll = random.Range(0, 100);
    if (roll < 55) {
        if (const auto targets = ReachableTargets(); !targets.empty()) {
            game.Tap(*targets[random.Range(0, static_cast<int>(targets.size()))]);
        }
    } else if (roll < 75) {
        game.Touch(AnyPixel(random));
    } else if (roll < 87) {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed and could swap the two points.
        const Engine::Vector2 from = AnyPixel(random);
        game.Drag(from, AnyPixel(random));
    } else if (roll < 91) {
        game.Zoom(std::exp2(random.Range(-1.0F, 1.0F)));
    } else if (roll < 98) {
        game.Back();
    } else {
        // As many absences of seconds as of hours.
        game.Away(std::pow(LongestAwaySeconds, random.Range(0.0F, 1.0F)));
    }
}

} // namespace

void Monkey(Driver& game, double seconds) {
    const Engine::Clock& clock = Engine::Clock::Current();
    // Not the game's source: drawing from that would change what the game does.
    Engine::Random random(~game.Seed() ^ (static_cast<std::uint64_t>(clock.FrameCount()) << 32));
    for (const double end = clock.Seconds() + seconds; clock.Seconds() < end;) {
        Act(game, random);
        game.Wait(random.Range(0.0F, LongestRestSeconds));
    }
}

} // namespace Drive
