#pragma once

#include "Game/Tutorial/Common/PartTutorial.h"

namespace Game::Tutorial::Parts {

/// What all kinds of step share. Only a running step completes, and once.
class Step : public Common::PartTutorial {
public:
    void Init(Core::GameInfo& /*gameInfo*/) override {}
    bool IsCompleted() const override { return false; }

    void StartTutorial() final {
        _isRunning = true;
        Begin();
    }

    void FinishTutorial() final {
        if (std::exchange(_isRunning, false)) {
            _awaited.Silence();
            TidyUp();
            Completed.Raise(*this);
        }
    }

protected:
    virtual void Begin() = 0;
    /// Runs before the next step begins.
    virtual void TidyUp() {}

    template <class... Args>
    void FinishOn(const Engine::Event<Args...>& event) {
        _awaited = event.Subscribe([this] { FinishTutorial(); });
    }

    void FinishOnTrue(const Engine::Event<bool>& event) {
        _awaited = event.Subscribe([this](bool isTrue) {
            if (isTrue) {
                FinishTutorial();
            }
        });
    }

private:
    Engine::Subscription _awaited;
    bool _isRunning = false;
};

} // namespace Game::Tutorial::Parts
