/*
 * Switches on the stars whose index is below a count and switches the rest off.
 */
#pragma once

#include "Engine/Scene/Object.h"

#include <vector>

namespace Game::UI {

/// Shows the first so many of its stars.
class StarsSwitch final : public Engine::Component {
public:
    struct Setup {
        std::vector<Engine::Object*> Stars;
    };

    explicit StarsSwitch(Setup setup) : _stars(std::move(setup.Stars)) {}

    void SetCount(int count) {
        // Repeating the last count touches no star. With three stars, a count of 2 turns on
        // indices 0 and 1 and turns 2 off; a count of 5 turns on all three.
        if (std::exchange(_current, count) == count) {
            return;
        }
        int index = 0;
        for (Engine::Object* star : _stars) {
            star->SetActive(index++ < count);
        }
    }

private:
    std::vector<Engine::Object*> _stars;
    // No real count equals -1, so the first SetCount gets through, even with 0.
    int _current = -1;
};

} // namespace Game::UI
