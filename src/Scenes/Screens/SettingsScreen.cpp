/*
 * Builds the settings dialog, the language dialog that opens from it and the panel shown during a
 * sign-in. Each row or button pairs its controls with a component that gets the switch, slider or
 * label it works on, so this code only wires things up and holds no setting itself. The language
 * window has to exist before the settings window's component, which takes a reference to it.
 */
#include "Scenes/Screens/SettingsScreen.h"

#include "Game/UI/FPSCounter.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/Theme/Spinner.h"
#include "Zelt/GooglePlay/PlayGamesConnect.h"
#include "Zelt/Settings/SettingsDisplays.h"
#include "Zelt/Switches/StateViews.h"
#include "Zelt/UI/Widgets.h"
#include "Zelt/UI/Windows/SettingsWindows.h"
#include "Zelt/UI/Windows/WindowAnimations.h"

#include <array>

namespace Scenes {

using namespace Theme;
using namespace Zelt::Switches;
using namespace Zelt::UI::Windows;
using Engine::SystemLanguage;

// The array is static, so the reference stays valid for the whole run. Its length is part of the
// type: another language means changing the 6 in the header as well as here.
const std::array<OfferedLanguage, 6>& OfferedLanguages() {
    static constexpr std::array<OfferedLanguage, 6> languages{{{SystemLanguage::English, "English", "English"},
                                                               {SystemLanguage::German, "German", "Deutsch"},
                                                               {SystemLanguage::Spanish, "Spanish", "Español"},
                                                               {SystemLanguage::Portuguese, "Portuguese", "Português"},
                                                               {SystemLanguage::Indonesian, "Indonesian", "Indonesia"},
                                                               {SystemLanguage::Russian, "Russian", "Русский"}}};
    return languages;
}

namespace {

// The label grows and takes the free width, so a control that the caller adds afterwards ends up
// at the far end of the row.
Object& SettingRow(Object& parent, std::string name, Engine::Sprite icon, std::string key) {
    Object& row =
        Row(parent, std::move(name), {.Spacing = 24, .Padding = Insets::Sides(SmallGap)}, {.Height = TapSize});
    Icon(row, "Icon", std::move(icon), 72);
    Label(row, "Label", std::move(key), BodyText.Sized(40), Grow);
    return row;
}

/// The whole row is the button.
ClickerSwitch& SwitchRow(Object& card, std::string name, Engine::Sprite icon, std::string key) {
    Object& row = SettingRow(card, std::move(name), std::move(icon), std::move(key));
    auto& state = row.Add<ClickerSwitch>({row.Add<Engine::Button>()});
    SwitchKnob(row, state);
    return state;
}

void BuildSwitches(Object& body) {
    Object& card = Card(body, "Switches");
    // Braces evaluate their items from left to right, so the Music row is added above the Sound
    // row. Calls in plain parentheses would leave that order open.
    card.Add<Zelt::AudioSource::AudioSettingsDisplay>({SwitchRow(card, "Music", "Icons/Music", "settings.music"),
                                                       SwitchRow(card, "Sound", "Icons/Sound", "settings.sound")});

    // This row differs from the two above: its switch is a plain Switch without a button of its
    // own, and the display receives the switch and the button separately.
    Object& row = SettingRow(card, "Animations", "Icons/Walk", "settings.animations");
    auto& state = row.Add<Common::Switch>();
    row.Add<Zelt::Settings::AnimationsSettingsDisplay>({state, row.Add<Engine::Button>()});
    SwitchKnob(row, state);
}

void BuildFrameRate(Object& body, StartUpSteps& steps) {
    using Game::UI::FPSCounter;
    Object& card = Card(body, "FrameRate");
    Engine::Text& rate = Chip(SettingRow(card, "Heading", "Icons/Speed", "settings.framerate"), "Rate").Value;
    // The slider gets the last index of the collection, not its length: four rates would give 3.
    // The collection must not be empty, or there is no last index to give.
    Engine::Slider& slider = StepSlider(card, "Slider", FPSCounter::FpsCollection.size() - 1);
    steps.Add(Immediate::FrameRate, card.Add<FPSCounter>({slider, rate}));
}

// The root is switched off before it is filled, so the panel stays out of sight until the window
// is opened.
Block::BlockWindow& BuildSignInWait(Object& layer) {
    Object& root = Box(layer, "BlockWindow");
    root.SetActive(false);
    Dimmer(root);
    Object& card = Pin(Card(root, "Card", {}, Cream), Placement::At(Anchor::Center, {0, 0}, {560, 0}));
    Spinner(card, 140);
    Label(card, "Label", "settings.signingin", BodyText.Centered());
    root.Add<Animations::EmergenceWindowAnimation>({root.Add<Engine::CanvasGroup>(), BlockPanel(root)});
    return root.Add<Block::BlockWindow>({});
}

// A single ButtonState ties the parts together: the text, the button's activity and the Play Games
// connection all share it. The waiting panel goes on the overlay layer, in front of the windows
// and the tutorial.
void BuildSignIn(Object& row, Object& overlay) {
    const ButtonParts button = Button(row, "SignIn", Blue, Grow);
    Icon(button.Face, "Icon", "Icons/Cloud", 64);
    // The label starts without a key because TextState is handed both texts and the label to put
    // them in.
    LocalizedTmp& label = Label(button.Face, "Label", "", LightText);
    auto& state = button.Root.Add<States::ButtonState>({button.Button});
    button.Root.Add<States::TextState>({state, label, "settings.signin", "settings.signedin"});
    button.Root.Add<ButtonActivitySwitch>({state, button.Button});
    button.Root.Add<Zelt::GooglePlay::UI::PlayGamesConnect>({BuildSignInWait(overlay), state});
}

// Makes one button for each offered language, in the order of the table. Each button has its own
// LanguageState, and its tick shows only while that state is on. The collected items go to the
// window together at the end.
Window& BuildLanguageWindow(Object& layer) {
    const FrameParts frame =
        Dialog(layer, "LanguageWindow", {.Title = "settings.language", .Icon = "Icons/Language", .Color = Teal});
    Object& grid = Grid(frame.Body, "Languages", 2, 148);
    std::vector<Language::LanguageItem*> items;
    for (const OfferedLanguage& offered : OfferedLanguages()) {
        const ButtonParts button = Button(grid, offered.Name, Sand);
        // The name is set as plain text and not looked up as a key, so a player can find their own
        // language even when the current one is unreadable to them.
        PlainLabel(button.Face, "Label", BodyText.Sized(42)).SetText(offered.OwnName);
        auto& inUse = button.Root.Add<Language::LanguageState>({offered.Language});
        ShowWhileOn(inUse, Icon(button.Face, "InUse", "Icons/Done").Owner());
        items.push_back(&button.Root.Add<Language::LanguageItem>({offered.Language, button.Button}));
    }
    return frame.Root.Add<Language::LanguageWindow>({frame.Setup, items});
}

} // namespace

void BuildSettings(const Screens& screens) {
    const FrameParts frame =
        Dialog(screens.Windows, "SettingsWindow", {.Title = "settings.title", .Icon = "Icons/Settings", .Color = Teal});
    BuildSwitches(frame.Body);
    BuildFrameRate(frame.Body, screens.Steps);
    Object& buttons = Row(frame.Body, "Buttons");
    Engine::Button& language =
        TextButton(buttons, "Language", "settings.language", Sand, Grow, "Icons/Language").Button;
    BuildSignIn(buttons, screens.Overlay);
    frame.Body.Add<Zelt::UI::VersionApplication>(
        {FormattedLabel(frame.Body, "Version", "settings.version", CaptionText.Centered())});

    // Both components below take this window by reference, which is why it is built at this point
    // and not after them.
    Window& languages = BuildLanguageWindow(screens.Windows);
    Window& settings = frame.Root.Add<SettingsWindow::SettingsWindow>({frame.Setup, languages, language});
    frame.Root.Add<WindowHidingTracking>({settings, languages});
    OpenOnTap(screens.Hud.Settings, settings);
}

} // namespace Scenes
