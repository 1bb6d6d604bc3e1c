#pragma once

#include "Engine/Core/SystemLanguage.h"
#include "Zelt/Common/Singleton.h"
#include "Zelt/Common/Values/Values.h"
#include "Zelt/Settings/GameSettingsData.h"

#include <list>

namespace Zelt::Settings {

/// A switch that is on, and automatic, until the player sets it.
class SettingsBoolValue final : public Common::Values::BoolValue {
public:
    explicit SettingsBoolValue(SettingsBoolValueData data);

    bool IsAuto() const { return _isAuto; }
    /// Ends IsAuto even if the value stays as it is.
    void Set(bool value) override;
    SettingsBoolValueData GetData() const { return {.IsInitialized = true, .IsAuto = _isAuto, .Value = Value()}; }

private:
    bool _isAuto;
};

/// The player's settings, which travel in the saved game.
class GameSettings final : public Common::SingletonBehaviour<GameSettings> {
public:
    /// For components that may be created before the save has been read.
    static bool IsLoaded();
    static const Engine::Event<GameSettings&>& Loaded();

    void Init(GameSettingsData data);
    GameSettingsData GetData() const;

    /// Whether characters move their limbs. Each Init makes a new one; before the first there is none.
    SettingsBoolValue& Animations() { return _animations.back(); }

    bool IsMusicOn = false;
    bool IsSoundOn = false;
    // Only carried from save to save: the frame rate in use is in the system info, the language in the preferences.
    int FPS = 0;
    bool IsAutoLanguage = false;
    Engine::SystemLanguage Language{};

private:
    /// The earlier ones stay, as components may still look at them.
    std::list<SettingsBoolValue> _animations;
};

/// Gives a scene without a saved game the default settings.
class DefaultGameSettings final : public Engine::Component {
    void OnCreate() override { GameSettings::Instance().Init({}); }
};

} // namespace Zelt::Settings
