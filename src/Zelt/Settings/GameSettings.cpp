/*
 * Moves the player's settings between the saved record and the live objects. Init replaces an
 * uninitialized record by defaults, copies the fields, adds a new animations value, and only then
 * announces the settings; GetData packs the current state again. The loaded flag and its event
 * live in a static outside the instance, so both can be used before Init.
 */
#include "Zelt/Settings/GameSettings.h"

#include "Engine/Core/Application.h"

namespace Zelt::Settings {

namespace {

constexpr int DefaultFrameRate = 60;

struct Loading {
    bool IsLoaded = false;
    Engine::Event<GameSettings&> Loaded;
};

} // namespace

SettingsBoolValue::SettingsBoolValue(SettingsBoolValueData data)
    : BoolValue(!data.IsInitialized || data.Value), _isAuto(!data.IsInitialized || data.IsAuto) {}

// The automatic mark goes first, so that a listener told of the new value already finds IsAuto
// false.
void SettingsBoolValue::Set(bool value) {
    _isAuto = false;
    BoolValue::Set(value);
}

bool GameSettings::IsLoaded() {
    return Engine::Static<Loading>().IsLoaded;
}

const Engine::Event<GameSettings&>& GameSettings::Loaded() {
    return Engine::Static<Loading>().Loaded;
}

void GameSettings::Init(GameSettingsData data) {
    if (!data.IsInitialized) {
        data.FPS = DefaultFrameRate;
        data.IsMusicOn = data.IsSoundOn = data.IsAutoLanguage = true;
        data.Langauge = static_cast<int>(Engine::Application::Current().DeviceLanguage());
    }
    FPS = data.FPS;
    IsMusicOn = data.IsMusicOn;
    IsSoundOn = data.IsSoundOn;
    IsAutoLanguage = data.IsAutoLanguage;
    Language = static_cast<Engine::SystemLanguage>(data.Langauge);
    _animations.emplace_back(data.CharacterAnimations);

    auto& loading = Engine::Static<Loading>();
    loading.IsLoaded = true;
    loading.Loaded.Raise(*this);
}

// Needs an earlier Init, because back() on an empty list is undefined.
GameSettingsData GameSettings::GetData() const {
    return {.IsInitialized = true,
            .FPS = FPS,
            .IsMusicOn = IsMusicOn,
            .IsSoundOn = IsSoundOn,
            .CharacterAnimations = _animations.back().GetData(),
            .IsAutoLanguage = IsAutoLanguage,
            .Langauge = static_cast<int>(Language)};
}

} // namespace Zelt::Settings
