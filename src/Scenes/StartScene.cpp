#include "Scenes/Scenes.h"
#include "Zelt/Common/DontDestroyOnLoad.h"
#include "Zelt/GooglePlay/GooglePlayServices.h"
#include "Zelt/Localization/Localization.h"
#include "Zelt/Settings/GameSettings.h"
#include "Zelt/Time/Timer/TimerTicker.h"
#include "Zelt/Tools/PauseGame.h"

namespace Scenes {

namespace {

void AddFoundation(Engine::Object& services) {
    services.AddChild("Settings").Add<Zelt::Settings::GameSettings>();
    services.AddChild("Ticker").Add<Zelt::Time::Timer::TimerTicker>();
    services.AddChild("Pause").Add<Zelt::Tools::PauseGame>();
    services.AddChild("Localization").Add<Zelt::Localization::Localization>();
}

} // namespace

void BuildStartScene(Engine::Object& root) {
    Engine::Object& services = root.AddChild("Services");
    services.Add<Zelt::Common::DontDestroyOnLoad>();
    AddFoundation(services);
    services.Add<Zelt::Settings::DefaultGameSettings>();
}

} // namespace Scenes
