/*
 * Plain records that hold the saved settings; a new field must also be named in its
 * BOOST_DESCRIBE_STRUCT line, or reflection does not see it.
 */
#pragma once

#include "Engine/Storage/Record.h"

namespace Zelt::Settings {

struct SettingsBoolValueData {
    // While false, the switch starts on and automatic, whatever the other two fields hold.
    bool IsInitialized = false;
    bool IsAuto = false;
    bool Value = false;
};
BOOST_DESCRIBE_STRUCT(SettingsBoolValueData, (), (IsInitialized, IsAuto, Value))

struct GameSettingsData {
    /// False stands for the defaults.
    bool IsInitialized = false;
    int FPS = 0;
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    SettingsBoolValueData CharacterAnimations;
    bool IsAutoLanguage = false;
    /// Spelled so in every save.
    int Langauge = 0;
};
BOOST_DESCRIBE_STRUCT(GameSettingsData, (),
                      (IsInitialized, FPS, IsMusicOn, IsSoundOn, CharacterAnimations, IsAutoLanguage, Langauge))

} // namespace Zelt::Settings
