#pragma once

#include "Engine/Core/Event.h"

#include <deque>
#include <string>

namespace Game::Core {
class GameInfo;
}

namespace Game::Analytics {

/// Reports each room that opens and each manager and car that is bought during this run, once.
class GameAnalytics {
public:
    explicit GameAnalytics(const Core::GameInfo& game);

private:
    template <class Event>
    void TrackOnce(const Event& event, std::string name);

    std::deque<Engine::Subscription> _listening;
};

} // namespace Game::Analytics
