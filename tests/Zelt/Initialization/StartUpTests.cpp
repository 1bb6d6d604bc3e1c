/*
 * Checks how the game's foundations come up: singletons that live in the scene or stand alone, an
 * initializer that spreads its steps over frames, and settings that wait for their defaults. The
 * manual clock and the frame count make the order of start-up exact, and a restart shows what does
 * not survive the application.
 */
#include "Engine/Core/Error.h"
#include "Support/TestRun.h"
#include "Zelt/Initialization/Initializer.h"
#include "Zelt/Settings/GameSettings.h"

#include <gtest/gtest.h>

namespace Zelt {
namespace {

using Settings::GameSettings;

struct StartUp : testing::Test, Support::TestRun {
    // Differs from the run's usual English, so a language taken from the device can be told from a
    // fixed one.
    StartUp() : TestRun({.DeviceLanguage = Engine::SystemLanguage::German}) {}
};

struct Service final : Common::SingletonBehaviour<Service> {
    // A duplicate must not get this far, which the flag makes visible.
    void OnAwake() override { IsAwake = true; }
    bool IsAwake = false;
};

TEST_F(StartUp, ASceneSingletonIsFoundBeforeItsCreationAndADuplicateDestroysItself) {
    struct EarlyUser final : Engine::Component {
        // Runs once both components are added but before the service wakes, so Instance has to
        // search the scene and not rely on OnAwake.
        void OnCreate() override { EXPECT_FALSE(Service::Instance().IsAwake); }
    };
    EXPECT_EQ(Service::TryInstance(), nullptr);
    Service& first = Root().Spawn("Services", [](Engine::Object& services) -> Service& {
        services.Add<EarlyUser>();
        return services.Add<Service>();
    });
    // The duplicate is still there until the frame below removes its whole object.
    EXPECT_FALSE(Root().AddChild("Duplicate").Add<Service>().IsAwake);
    Frame();
    EXPECT_EQ(Root().FindChild("Duplicate"), nullptr);
    EXPECT_EQ(&Service::Instance(), &first);
    EXPECT_TRUE(first.IsAwake);

    Restart();
    // With no service in the new scene Instance throws, where TryInstance gives null. The
    // reference first is dangling by now.
    EXPECT_THROW(Service::Instance(), Engine::Error);
}

TEST_F(StartUp, ThePlainSingletonIsTheFirstOneMade) {
    struct World : Common::Singleton<World> {};
    const World first;
    { const World second; }
    EXPECT_EQ(&World::Instance(), &first);
}

TEST_F(StartUp, DeferredStepsAreSlicedByTheWallClock) {
    using namespace Initialization;
    /// Takes 40 ms, and notes the frame that it ran in.
    struct Step : IInitiation, IThreadInitiation {
        explicit Step(Engine::ManualClock& clock) : Clock(clock) {}
        void Init() override {
            Frames.push_back(Engine::Clock::Current().FrameCount());
            // The step moves the clock itself, so the slicing does not depend on the speed of the
            // machine.
            Clock.Advance(0.04);
        }
        Engine::ManualClock& Clock;
        std::vector<std::int64_t> Frames;
    } step(WallClock);
    // The step also notes the frame in which the end is announced.
    const Engine::Subscription done = Initializer::Initialized().Subscribe([&] { step.Init(); });

    Root().Add<Initializer>({.Immediate = {&step}, .Deferred = {&step, &step, &step, &step}}).Init();
    for (int i = 0; i < 5; ++i) {
        Frame(0.01F);
    }
    // Six runs: one immediate in frame 0, four deferred and one from the announcement. Frame 1
    // takes three of them, 120 ms in all, and leaves the others to later frames.
    EXPECT_EQ(step.Frames, (std::vector<std::int64_t>{0, 1, 1, 1, 2, 3}));
}

TEST_F(StartUp, SettingsStartFromTheirDefaultsAndKeepWhatThePlayerSets) {
    auto& settings = Root().Add<GameSettings>();
    // The component alone is not enough; the defaults below load it.
    EXPECT_FALSE(GameSettings::IsLoaded());
    Root().Add<Settings::DefaultGameSettings>();
    ASSERT_TRUE(GameSettings::IsLoaded());
    auto data = settings.GetData();
    EXPECT_TRUE(data.IsInitialized && data.IsMusicOn && data.IsSoundOn && data.IsAutoLanguage);
    EXPECT_TRUE(data.CharacterAnimations.IsAuto && data.CharacterAnimations.Value);
    EXPECT_EQ(data.FPS, 60);
    EXPECT_EQ(data.Langauge, 15);

    settings.IsMusicOn = false;
    // The value was already true, but setting it by hand ends the automatic choice.
    settings.Animations().Set(true);
    // Passes the settings through their own record, as a save and a load would.
    settings.Init(settings.GetData());
    EXPECT_FALSE(settings.IsMusicOn);
    EXPECT_FALSE(settings.Animations().IsAuto());

    // Only the animations are given here, so the music returns to its default while the animations
    // keep the recorded false.
    settings.Init({.CharacterAnimations = {.IsInitialized = true, .Value = false}});
    EXPECT_TRUE(settings.IsMusicOn);
    EXPECT_FALSE(settings.Animations().Value());
}

} // namespace
} // namespace Zelt
