/*
 * Acts on what the tutorial shows, one touch or tap per turn, by finding its objects by their
 * paths in the running game. FollowTutorial repeats TakeTutorialTurn, which asks
 * WhereTheHandPoints first, until the spotlight's object can no longer be found or the time is up.
 * Nothing is remembered between calls, so each turn looks the objects up anew.
 */
#include "Drive/Tutorial.h"

#include "Drive/Driver.h"
#include "Engine/Input/Screen.h"
#include "Game/Core/Saving/StartingSavedData.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/Spotlight.h"

namespace Drive {

namespace {

constexpr std::string_view SpotlightPath = "Tutorial/Beginner/Spotlight";
constexpr std::string_view NextPath = "Tutorial/Beginner/Dialog/Next";

} // namespace

Game::Core::Data::GameInfoStateData NewGameWithoutTutorial() {
    auto record = Game::Core::Saving::StartingSavedData::GetData();
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.TutorialInfo.IsTutorialCompleted = true;
    return record;
}

bool IsTutorialRunning() {
    return Driver::TryFind(SpotlightPath) != nullptr;
}

std::optional<Engine::Vector2> WhereTheHandPoints() {
    const Engine::Object* spotlight = Driver::TryFind(SpotlightPath);
    const auto* hand = spotlight != nullptr ? spotlight->Find<Game::Tutorial::Spotlight>()->Pointer() : nullptr;
    if (hand == nullptr) {
        return std::nullopt;
    }
    const Engine::Vector2 fingertip = hand->Rect().OnScreen().Area.Center();
    // The fingertip's y counts from the bottom but a touch counts from the top: on a screen 1080
    // high, 200 becomes 880.
    return Engine::Vector2(fingertip.x, Engine::Screen::Current().Size().y - fingertip.y);
}

void TakeTutorialTurn(Driver& game, double restSeconds) {
    if (const auto pixel = WhereTheHandPoints()) {
        game.Touch(*pixel);
    } else if (const Engine::Object* next = Driver::TryFind(NextPath); next != nullptr && next->IsActiveInHierarchy()) {
        game.Tap(*next);
    }
    game.Wait(restSeconds);
}

bool FollowTutorial(Driver& game, double seconds) {
    const Engine::Clock& clock = Engine::Clock::Current();
    // Time is checked only between turns, so the last one may end past the limit.
    for (const double end = clock.Seconds() + seconds; IsTutorialRunning() && clock.Seconds() < end;) {
        TakeTutorialTurn(game);
    }
    return !IsTutorialRunning();
}

} // namespace Drive
