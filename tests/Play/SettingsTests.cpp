/*
 * Plays the settings window by touch. Most tests start a game from a saved record, open the window
 * from the top bar, tap its controls and compare what the screen shows with what the running game
 * holds. Two of them also quit and restart, one to see what outlives the run and one to give each
 * saved frame rate a game of its own.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Screen.h"
#include "Engine/Interface/Text.h"
#include "Game/Core/GameInfoStateData.h"
#include "Game/Core/World/GameCurrency.h"
#include "Support/PlayTest.h"
#include "Support/Screens.h"
#include "Zelt/AudioSource/Audio.h"
#include "Zelt/GooglePlay/GooglePlayServices.h"
#include "Zelt/Settings/GameSettings.h"

#include <filesystem>

namespace {

using Names = std::vector<std::string>;
using Zelt::AudioSource::Audio;

class Settings : public Support::PlayTest {
protected:
    /// With the tutorial behind, so that every button can be reached.
    void Start(int fps = 0) {
        // The record has to be complete before ReadyFrom() starts the game with it. A frame rate
        // of 0 is expected to come out as 60.
        auto record = Drive::LateGame();
        record.SystemInfo.FPS = fps;
        ReadyFrom(record);
    }

    void Press(const std::string& path) {
        Tap(path);
        // Callers read the screen straight after a press, so the time it needs to settle is spent
        // here.
        Wait(0.4);
    }

    void Open() { Press("Hud/TopBar/Settings"); }
    static std::string InWindow(const std::string& path) { return "Windows/SettingsWindow/Panel/Body/" + path; }
    static std::string TextOf(const std::string& path) { return Find(path).Find<Engine::Text>()->Value(); }
    static int FrameRate() { return Engine::FramePacing::Current().TargetFrameRate; }
};

TEST_F(Settings, StartScreenHandsOverWithinThreeSecondsAndCurrenciesShow) {
    Wait(1);
    EXPECT_EQ(Support::UnfitTexts(), Names());
    EXPECT_EQ(List(), Names());
    EXPECT_FALSE(Engine::FramePacing::Current().IsVerticalSyncOn);
    Ready();
    EXPECT_LT(Engine::Clock::Current().Seconds(), 2.5);
    auto& currency = Game::Core::World::GameCurrency::Instance();
    currency.Money.Set(12'480);
    currency.Gems.Set(1400);
    currency.Reputation.Set(7);
    // 12480 is shortened, while 1400 is written out with a no-break space, which an ordinary space
    // in the expected text would not match.
    EXPECT_EQ(TextOf("Currencies/Bar/Money/Amount"), "12.48K");
    EXPECT_EQ(TextOf("Currencies/Bar/Gems/Amount"), "1\u00A0400");
    EXPECT_EQ(TextOf("Currencies/Bar/Reputation/Amount"), "7");
}

TEST_F(Settings, ChangesActAtOnceAndOutliveTheRun) {
    Start();
    int clicks = 0;
    const auto counting =
        Find("Services/Audio").FindAll<Engine::AudioSource>().back()->OneShotPlayed.Subscribe([&clicks] { ++clicks; });
    EXPECT_TRUE(Audio::Instance().IsPlayingMusic());
    EXPECT_EQ(FrameRate(), 60);
    Open();
    for (const char* name : {"Music", "Sound", "Animations"}) {
        Press(InWindow("Switches/") + name);
    }
    // Four presses follow the subscription, counting the one that opens the window, but three are
    // heard: Sound is already off when Animations is pressed.
    EXPECT_EQ(clicks, 3);
    const Engine::Box2 slider = Engine::RectTransform::Of(Find(InWindow("FrameRate/Slider"))).OnScreen().Area;
    // Area counts y from the bottom and Touch() from the top, hence the subtraction. One pixel
    // inside the right end picks the highest rate, 120.
    Touch({slider.Max.x - 1, Engine::Screen::Current().Size().y - slider.Center().y});

    // The first pass checks the running game, the second what was loaded after the restart.
    // Ready() is used because Start() would bring in a record of its own.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(Audio::Instance().IsPlayingMusic());
        EXPECT_FALSE(Audio::Instance().IsPlaySound());
        EXPECT_FALSE(Zelt::Settings::GameSettings::Instance().Animations().Value());
        EXPECT_EQ(FrameRate(), 120);
        EXPECT_EQ(TextOf(InWindow("FrameRate/Heading/Rate/Value")), "120");
        Quit();
        Restart();
        Ready();
    }
}

TEST_F(Settings, FrameRateThatIsNotOfferedIsKeptUnlessNoDisplayCouldShowIt) {
    // Naming the first pair lets the type of the list be deduced for the plain braces after it.
    // 1000 is the highest rate kept here, and 1001 falls back to 60.
    for (const auto& [saved, kept] :
         {std::pair{50, 50}, {1000, 1000}, {1001, 60}, {2147483647, 60}, {29, 60}, {-1, 60}}) {
        SCOPED_TRACE(saved);
        Start(saved);
        Open();
        EXPECT_EQ(FrameRate(), kept);
        EXPECT_EQ(TextOf(InWindow("FrameRate/Heading/Rate/Value")), std::to_string(kept));
        // The knob rests in the middle for 50 and 1000 just as it does for 60.
        EXPECT_EQ(Engine::RectTransform::Of(Find(InWindow("FrameRate/Slider/Track/Knob"))).AnchorMin().x, 0.5F);
        Quit();
        // Each case is a game of its own, which the cloud copy of the one before must not replace.
        std::filesystem::remove_all(Data() / "cloud");
        Restart();
    }
}

TEST_F(Settings, EveryLanguageFitsAndBackClosesOneWindowAtATime) {
    Start();
    Open();
    for (const std::string language : {"German", "Spanish", "Portuguese", "Indonesian", "Russian", "English"}) {
        Press(InWindow("Buttons/Language"));
        EXPECT_EQ(Support::UnfitTexts(), Names());
        Press("Windows/LanguageWindow/Panel/Body/Languages/" + language);
        // Choosing a language closes its window and leaves the settings open, which the next round
        // relies on.
        EXPECT_EQ(TakeReport().Windows, Names{"SettingsWindow"});
    }
    Press(InWindow("Buttons/Language"));
    EXPECT_FALSE(CanTap(InWindow("Switches/Music")));
    Back();
    Wait(0.4);
    EXPECT_TRUE(CanTap(InWindow("Switches/Music")));
    Back();
    EXPECT_EQ(TakeReport().Windows, Names());
}

TEST_F(Settings, SignInBlocksTheScreenForFiveSecondsAtMost) {
    Services::Conduct& signingIn = Services::LocalGameServices::Current().SigningIn;
    // Set before the start, so that a sign-in made while the game loads cannot leave the player
    // signed in already.
    signingIn.Fails = true;
    Start();
    Open();
    signingIn = {.NeverAnswers = true};
    Press(InWindow("Buttons/SignIn"));
    EXPECT_EQ(List(), Names());
    EXPECT_EQ(Support::UnfitTexts(), Names());
    // The unanswered attempt must be given up by now, or the next press on the same button would
    // not get through.
    Wait(5);

    signingIn = {};
    Press(InWindow("Buttons/SignIn"));
    EXPECT_TRUE(Zelt::GooglePlay::GooglePlayServices::Instance().IsAuthenticated());
    EXPECT_EQ(TextOf(InWindow("Buttons/SignIn/Face/Label")), "Signed in");
    EXPECT_TRUE(CanTap(InWindow("Buttons/Language")));
}

} // namespace
