#pragma once

#include "Game/Tutorial/Common/PartTutorial.h"
#include "Zelt/Initialization/Initiation.h"

namespace Zelt::Switches::Common {
class Switch;
}

namespace Game::Tutorial {

namespace Common {

struct SwitchActiveData {
    Zelt::Switches::Common::Switch& Switch;
    /// Its state during the tutorial; afterwards it has the other.
    bool IsOn = false;
};

} // namespace Common

/// The root of the tutorial. It runs once start-up has finished, and its end is what starts the game's clock.
/// It counts as done if the save says so or its object is inactive, and then it ends at once.
class TutorialBeginner final : public Common::SequenceTutorial, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        std::vector<Common::PartTutorial*> Parts;
        std::vector<Common::SwitchActiveData> Switches;
    };
    explicit TutorialBeginner(Setup setup)
        : SequenceTutorial(std::move(setup.Parts)), _switches(std::move(setup.Switches)) {}

    using SequenceTutorial::Init;
    void Init() override;
    bool IsCompleted() const override;
    void StartTutorial() override;
    /// Raises Ended in place of Completed, and destroys its object.
    void FinishTutorial() override;

    Engine::Event<> Ended;

private:
    std::vector<Common::SwitchActiveData> _switches;
};

} // namespace Game::Tutorial
