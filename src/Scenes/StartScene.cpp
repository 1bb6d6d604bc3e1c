/*
 * Builds the start scene: a Services object meant to outlive the scene, then the start screen
 * under the same root. BuildStartScene sets the order, and the helpers hang groups of services on
 * named children. Components are wired together as they are added, so whatever another one takes
 * has to be built before it.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Storage/Resources.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoad.h"
#include "Game/Core/Saving/SavingGame.h"
#include "Game/GameContainer/Container.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Scenes/Scenes.h"
#include "Scenes/Screens/StartScreen.h"
#include "Services/Reminders.h"
#include "Zelt/AudioSource/Audio.h"
#include "Zelt/Common/DontDestroyOnLoad.h"
#include "Zelt/Common/ListHolder.h"
#include "Zelt/GooglePlay/GooglePlayServices.h"
#include "Zelt/Localization/Localization.h"
#include "Zelt/Notification/Notification.h"
#include "Zelt/Settings/GameSettings.h"
#include "Zelt/Time/Timer/TimerTicker.h"
#include "Zelt/Tools/PauseGame.h"

namespace Scenes {

namespace {

void AddAudio(Engine::Object& services) {
    using Engine::AudioSource;
    Engine::Object& audio = services.AddChild("Audio");
    const auto& piece = Engine::AudioClip::Load("Audio/Music");
    // Both sources get the same clip, and the ending time is read from it too, so a change of
    // music is made in one place.
    auto& music = audio.Add<Zelt::AudioSource::Music>({.FirstSource = audio.Add<AudioSource>({&piece}),
                                                       .SecondSource = audio.Add<AudioSource>({&piece}),
                                                       .EndingTime = piece.EndingTime()});
    // Sounds have a source of their own, apart from the two that carry the music.
    audio.Add<Zelt::AudioSource::Audio>({.Music = music, .AudioSourceSound = audio.Add<AudioSource>({})});
}

void AddReminders(Engine::Object& services) {
    using namespace Zelt::Notification;
    const auto& entries =
        Engine::Resources::Current().Load<Zelt::Common::ListHolder<NotificationData>>("Services/Reminders");
    services.AddChild("Reminders").Add<Notification>({Services::LocalReminders::Current(), entries.Values});
}

} // namespace

void AddGameState(Engine::Object& services) {
    using namespace Game::Core;
    services.AddChild("Settings").Add<Zelt::Settings::GameSettings>();
    services.AddChild("Ticker").Add<Zelt::Time::Timer::TimerTicker>();
    services.AddChild("Pause").Add<Zelt::Tools::PauseGame>();

    auto& gameInfo = services.AddChild("GameInfo").Add<GameInfo>();
    services.AddChild("Rewards").Add<Game::Purchasing::Reward::RewardAccrual>({.GameInfo = gameInfo});
    // Before the coordinator, which then finds a quick sign-in over and does not wait a second for it.
    auto& signIn =
        services.AddChild("SignIn").Add<Zelt::GooglePlay::GooglePlayServices>(Services::LocalGameServices::Current());
    Engine::Object& saving = services.AddChild("Saving");
    // SaveLoad takes the game info and the sign-in, and SavingGame takes SaveLoad, so these lines
    // cannot trade places.
    auto& saveLoad = saving.Add<Saving::SaveLoad>({.GameInfo = gameInfo, .GooglePlayServices = signIn});
    saving.Add<Saving::SavingGame>({.GameInfo = gameInfo, .SaveLoad = saveLoad});
}

void BuildStartScene(Engine::Object& root) {
    Engine::Object& services = root.AddChild("Services");
    services.Add<Game::GameContainer::Container>();
    // Sits on the parent of all the services, so that marking this one object covers the children
    // added below it.
    services.Add<Zelt::Common::DontDestroyOnLoad>();
    services.AddChild("Localization").Add<Zelt::Localization::Localization>();
    AddAudio(services);
    AddReminders(services);
    AddGameState(services);
    // Goes on the root and not under the services, so that the screen is not kept along with them.
    BuildStartScreen(root);
}

} // namespace Scenes
