#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Game::Core {
class GameInfo;
}

namespace Game::Tutorial::Common {

class PartTutorial;

/// A step of a tutorial. Its parent calls Init, skips it if it IsCompleted, and otherwise starts it and waits for
/// Completed, which comes exactly once.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual void Init(Core::GameInfo& gameInfo) = 0;
    virtual bool IsCompleted() const = 0;
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;

    Engine::Event<PartTutorial&> Completed;
};

class PartTutorial : public Engine::Component, public ITutorial {};

/// A step that runs other steps in order.
class SequenceTutorial : public PartTutorial {
public:
    explicit SequenceTutorial(std::vector<PartTutorial*> parts) : _parts(std::move(parts)) {}

    void Init(Core::GameInfo& gameInfo) override { _gameInfo = &gameInfo; }
    bool IsCompleted() const override { return false; }
    void StartTutorial() override { RunFrom(0); }
    void FinishTutorial() override { Completed.Raise(*this); }

protected:
    Core::GameInfo& GameInfo() const { return *_gameInfo; }

private:
    void RunFrom(std::size_t index);

    std::vector<PartTutorial*> _parts;
    Core::GameInfo* _gameInfo = nullptr;
    Engine::Subscription _awaitingPart;
};

} // namespace Game::Tutorial::Common
