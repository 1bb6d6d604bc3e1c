#pragma once

#include "Drive/Driver.h"
#include "Drive/LateGame.h"
#include "Drive/Tutorial.h"
#include "Engine/Core/Log.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Support {

/// The whole game on a data folder of its own, played through the driver. Start with `ReadyWithoutTutorial()` or
/// `ReadyFrom(...)`; a first `Ready()` meets the tutorial.
/// A test fails if its last run has logged a warning, unless it sets ExpectsWarnings.
class PlayTest : public testing::Test, private TemporaryFolder, public Drive::Driver {
protected:
    PlayTest() : PlayTest(Options{}) {}
    explicit PlayTest(Options options) : Driver(InFolder(std::move(options), Path())) {}

    const TemporaryFolder& Data() const { return *this; }

    void ReadyFrom(const Game::Core::Data::GameInfoStateData& record) {
        PlantSave(record);
        Ready();
    }

    void ReadyWithoutTutorial() { ReadyFrom(Drive::NewGameWithoutTutorial()); }

    /// Away for a minute or more, and the offline earnings collected, so that the screen is free again.
    void ComeBackAfter(double seconds) {
        Away(seconds);
        Back();
        Wait(0.3);
    }

    void TearDown() override {
        if (!ExpectsWarnings) {
            EXPECT_EQ(Engine::Log::Problems(), std::vector<std::string>());
        }
    }

    bool ExpectsWarnings = false;

private:
    static Options InFolder(Options options, std::string folder) {
        options.DataFolder = std::move(folder);
        return options;
    }
};

} // namespace Support
