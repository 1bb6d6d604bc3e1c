/*
 * Exercises the widgets that tie game values to the screen: texts, buy and upgrade buttons,
 * progress bars, timer views, tabs, a scrolling list, screen fitting and music. Most tests put
 * several components on one host object that shares a single button and a single text, then change
 * a value, tap or let time pass, and read the result back from the interface. Sharing is part of
 * what is tested, since one tap reaches each component that listens to that button. Several tests
 * also switch the host off and on, because a widget must catch up with what it missed while
 * hidden.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Interface/ScrollView.h"
#include "Engine/Interface/Text.h"
#include "Support/CanvasTest.h"
#include "Zelt/AudioSource/Audio.h"
#include "Zelt/Common/Conditions/Conditions.h"
#include "Zelt/Common/Extensions/RectTransformExtensions.h"
#include "Zelt/Common/Purchased/BuyButtons.h"
#include "Zelt/Localization/Localization.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Progress/ProgressBars.h"
#include "Zelt/Switches/StateViews.h"
#include "Zelt/Time/Timer/ProgressTimer.h"
#include "Zelt/Time/Timer/TimerTicker.h"
#include "Zelt/Time/Timer/TimerViews.h"
#include "Zelt/Tools/ScreenFitting.h"
#include "Zelt/UI/LayoutGroup.h"
#include "Zelt/UI/Tabs.h"
#include "Zelt/UI/UpgradeButtons.h"
#include "Zelt/UI/ValueDisplays.h"

namespace Zelt {
namespace {

using namespace Common::Currency;
using namespace Common::Purchased;
using namespace Localization::Localized;
using Engine::Object;
using Engine::RectTransform;
using Engine::Vector2;

class Widgets : public Support::CanvasTest {
protected:
    // This body runs after the member initializers below, so the host, its button and its text
    // exist before the service does. A widget that needs a localized text therefore has to be
    // added in a test, not as a member.
    Widgets() { Root().AddChild("Localization").Add<Localization::Localization>(); }

    // Every call adds another component that writes to the same Text, so call it once per test.
    FormattedLocalizedTmp& Number() { return Host.Add<FormattedLocalizedTmp>({"format.value"}); }
    // The point lies within Host, so the tap presses Button.
    void Click() { Tap({50, 50}); }

    Object& Host = At(Page, {0, 0});
    Engine::Button& Button = Host.Add<Engine::Button>();
    Engine::Text& Text = Host.Add<Engine::Text>();
};

TEST_F(Widgets, TextsFollowKeysAndValues) {
    auto& formatted = Host.Add<FormattedLocalizedTmp>({"settings.version"});
    EXPECT_EQ(Text.Value(), "Version {0}");
    formatted.SetValue(1.5);
    // With false the new key is only remembered: the text keeps the old pattern until the next
    // rendering, here caused by setting the language. The value 1.5 survives both steps.
    formatted.SetKey("format.value", false);
    EXPECT_EQ(Text.Value(), "Version 1.5");
    Localization::Localization::Instance().SetLanguage(Engine::SystemLanguage::English);
    EXPECT_EQ(Text.Value(), "1.5");
    EXPECT_EQ(Engine::Log::ProblemCount(), 0);

    // Adding this component and giving it a value log exactly one problem between them, yet the
    // value is still shown.
    Host.Add<LocalizedTmp>({"game.title"}).SetValue(42);
    EXPECT_EQ(Text.Value(), "42");
    EXPECT_EQ(Engine::Log::ProblemCount(), 1);
}

TEST_F(Widgets, IntDisplayGroupsDigitsWhileEnabled) {
    Common::Values::IntValue value;
    Host.Add<UI::Display::IntValueDisplay>({Text}).Init(value);
    // Groups are split by a no-break space, so a number cannot wrap in the middle. The minus sign
    // does not count as a digit: -999 stays whole. The last row leaves 999 on screen for the check
    // below.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {-999, "-999"}, {-1234, "-1\u00A0234"}, {1234567, "1\u00A0234\u00A0567"}, {999, "999"}};
    for (const auto& [number, text] : cases) {
        value.Set(number);
        EXPECT_EQ(Text.Value(), text);
    }
    // A hidden display ignores changes; on being shown again it reads the current value instead of
    // waiting for the next change.
    Host.SetActive(false);
    value.Set(5);
    EXPECT_EQ(Text.Value(), "999");
    Host.SetActive(true);
    EXPECT_EQ(Text.Value(), "5");
}

TEST_F(Widgets, BuyButtonSpendsBeforeItAnnounces) {
    DoubleCurrency money(100);
    Common::Values::IntValue stock(9);
    Condition::TargetIntValueCondition enough(stock, 10);
    Common::Conditions::GroupConditions group;
    // The button needs both the money, 100 for a price of 100, and the condition. With a stock of
    // 9 out of 10 it is off, and reaching the target exactly is enough.
    group.Add(enough).Check();
    auto& buy = Host.Add<Condition::ConditionDoubleBuyButton>({Button, Text});
    buy.SetCurrency(money).SetPrice(100);
    buy.AddCondition(group);
    EXPECT_FALSE(buy.IsOn());
    stock.Set(10);
    EXPECT_TRUE(buy.IsOn());

    std::vector<bool> wasOn;
    const auto listening = buy.Purchased.Subscribe([&] { wasOn.push_back(buy.IsOn()); });
    Click();
    Click();
    // The listener already sees the button off, because the money is spent before the purchase is
    // announced. The second click finds nothing to spend and announces nothing.
    EXPECT_EQ(wasOn, std::vector{false});
    EXPECT_EQ(money.Value(), 0);
}

TEST_F(Widgets, GemButtonStaysOnAndConditionButtonObeysItsFlag) {
    IntCurrency gems(1234);
    auto& buy = Host.Add<IntBuyButton>({.Button = Button, .PriceTmp = Text, .IsRenderTotalCurrency = true});
    buy.SetCurrency(gems).SetPrice(1000);
    // The price is written in full and the total owned in short form.
    EXPECT_EQ(Text.Value(), "1000 (1.23K)");
    Condition::TargetIntValueCondition rich(gems, 500);
    auto& gated = Host.Add<ConditionPurchaseButton>({Button});
    gated.AddCondition(rich);
    int purchases = 0;
    const auto listening = gated.Purchased.Subscribe([&purchases] { ++purchases; });
    // Both components hear the same click. The first spends 1000 of 1234 gems, so by the time the
    // gated one looks at its condition, 234 is below the target of 500 and it buys nothing. The
    // second click can no longer pay the price, yet this kind of button stays on.
    Click();
    Click();
    EXPECT_EQ(gems.Value(), 234);
    EXPECT_TRUE(buy.IsOn());
    EXPECT_EQ(purchases, 0);
    // Lowering the target to 200 makes the 234 gems enough without any change in the gems
    // themselves.
    rich.SetTarget(200);
    Click();
    EXPECT_EQ(purchases, 1);
}

TEST_F(Widgets, UpgradeButtonsBuyOneLevelAClickUpToTheMaximum) {
    DoubleCurrency money(1000);
    IntCurrency gems(1000);
    Common::Upgrade::Level byMoney(1, 3);
    Common::Upgrade::Level byGems(1, 3);
    // Prices follow the current level. The first doubles, 10 and then 20; the second grows by 5,
    // 10 and then 15. Two purchases leave 1000 - 30 = 970 and 1000 - 25 = 975.
    const Common::Increments::DoublePowerIncrement moneyPrice(byMoney, 10, 2, false);
    const Common::Increments::IntLinearIncrement gemPrice(byGems, 10, 5, false);
    auto& first = Host.Add<UI::Buttons::DoubleUpgradeButton>({Button, Number()});
    first.SetCurrency(money).SetUpgradable(byMoney).SetIncrement(moneyPrice);
    auto& second = Host.Add<UI::Buttons::IntUpgradeButton>({Button, Text});
    second.SetCurrency(gems).Set(byGems, gemPrice);
    auto& affordable = Host.Add<Switches::States::IntUpgradeState>().SetCurrency(gems).SetUpgradable(byGems, gemPrice);
    Click();
    EXPECT_EQ(std::pair(byMoney.Value(), byGems.Value()), std::pair(2, 2));
    EXPECT_TRUE(first.IsOn() && second.IsOn() && affordable.IsOn());
    Click();
    // Both levels are already at their maximum of 3, so this third click must cost nothing.
    Click();
    EXPECT_EQ(money.Value(), 970);
    EXPECT_EQ(gems.Value(), 975);
    EXPECT_FALSE(first.IsOn() || second.IsOn() || affordable.IsOn());
}

TEST_F(Widgets, BarsClampReverseAndKeepToTheLatestValue) {
    using namespace Progress;
    auto& slider = At(Page, {0, 300}).Add<Engine::Slider>({});
    // A reversed bar runs from the upper end of its range to the lower, so a full value lands on
    // 0.1, not 0.9.
    Host.Add<SliderProgressBar>({.Slider = slider, .IsReverse = true, .Range = {0.1F, 0.9F}}).SetValue(1);
    EXPECT_NEAR(slider.Value(), 0.1, 1e-6);

    auto& mask = Host.Add<Engine::RectMask>();
    auto& masked = Host.Add<RectMaskProgressBar>({.RectMask = mask, .IsAnimation = true});
    masked.SetValue(0.25F);
    auto& image = Host.Add<Engine::Image>({});
    auto& filled = Host.Add<ImageFillProgressBar>({.Fill = image, .IsAnimation = true});
    filled.SetValue(0);
    // The reset has to cancel the animation towards 0 that was just begun; if it went on, the fill
    // would leave 0.5 during the wait.
    filled.ResetValue(0.5F);
    Wait(0.3);
    // The mask hides what is not filled: three quarters of a width of 200 is 150.
    EXPECT_EQ(mask.Padding().Right, 150);
    EXPECT_EQ(image.FillAmount(), 0.5F);
}

TEST_F(Widgets, TimerViewsCatchUpWithWhatHappenedWhileHidden) {
    using namespace Time::Timer;
    // Without a ticker the countdown would get no time and the views would never move.
    Root().AddChild("Ticker").Add<TimerTicker>();
    struct Service : ITemporary {
        ITimer& Timer() override { return Countdown; }
        ProgressTimer Countdown;
    } service;
    auto& display = Host.Add<Time::Timer::UI::TimerDisplay>();
    display.Init(service.Countdown);
    Object& bar = Sized(Host, {});
    auto& fill = bar.Add<Engine::Image>({});
    Host.Add<ProgressTimerDisplay>({bar.Add<Progress::ImageFillProgressBar>({fill}), service});
    Host.Add<TimerTimeDisplay>({display, Number()});
    auto& running = Host.Add<Switches::States::TimerState>({display});
    // Before the start the bar is hidden and the state is off, so an idle timer does not show an
    // empty bar.
    EXPECT_FALSE(bar.IsActive() || running.IsOn());

    service.Countdown.Start(10);
    Wait(2.5);
    EXPECT_TRUE(bar.IsActive() && running.IsOn());
    // After 2.5 of 10 s, 7.5 s are left: a fill of 0.75, and a text that drops the half second.
    EXPECT_NEAR(fill.FillAmount(), 0.75, 0.01);
    EXPECT_EQ(Text.Value(), "00m : 07s");
    Host.SetActive(false);
    // The remaining 7.5 s run out while the host is hidden. The views hear nothing of the end
    // then, so they must ask the timer when they are shown again.
    Wait(8);
    Host.SetActive(true);
    EXPECT_FALSE(bar.IsActive() || running.IsOn());
}

TEST_F(Widgets, TabsReopenOnTheFirstAndForgetARemovedOne) {
    using namespace UI::Tabs;
    auto& first = Host.Add<SwitchableTabItem>({At(Page, {300, 0}).Add<Engine::Button>()});
    auto& second = Host.Add<SwitchableTabItem>({Button});
    Object& firstPage = Page.AddChild("First");
    // The page is tied to the second tab in reverse: it shows while that tab is off, which is how
    // it comes to stand for the first.
    Host.Add<Switches::States::EntitiesActivityState>({second, {{.Entity = firstPage, .IsReverse = true}}});
    auto& tabs = Host.Add<SwitchableTabs>({{&first, &second}});
    EXPECT_TRUE(firstPage.IsActive());
    Click();
    EXPECT_FALSE(first.IsOn() || firstPage.IsActive());
    // Hiding and showing the tabs returns to the first one, although the second was open.
    Host.SetActive(false);
    Host.SetActive(true);
    EXPECT_TRUE(first.IsOn() && firstPage.IsActive());
    tabs.Remove(first);
    EXPECT_FALSE(first.IsOn());
    // This lands on the removed tab's own button, which must no longer switch anything.
    Tap({350, 50});
    EXPECT_TRUE(second.IsOn());
}

TEST_F(Widgets, LongListRendersOnlyRowsNearTheView) {
    using namespace UI::LayoutGroup;
    // A view 400 high shows four rows of 100, and the list renders one more beyond the edge, hence
    // five.
    Object& viewport = At(Page, {0, 500}, {400, 400});
    auto& content = viewport.AddChild("Content").Add<RectTransform>(Engine::Placement::AlongTop());
    content.Owner().Add<Engine::VerticalLayout>({});
    auto& view = viewport.Add<Engine::ScrollView>({content});
    auto& list = content.Owner().Add<VerticalLayoutGroupDisplay>({view});
    std::vector<LayoutItem*> items;
    for (int i = 0; i < 10; ++i) {
        Object& row = Sized(content.Owner(), {.Height = 100});
        list.Add(*items.emplace_back(&row.Add<LayoutItem>({row.AddChild("Main")})));
    }
    const auto rendered = [&] {
        // The layout and the list need frames to settle before the rows are read.
        Frames(2);
        std::string rows;
        for (const auto& row : content.Owner().Children()) {
            // Only the row's Main child is switched off. The row object itself stays and keeps its
            // height, so the scroll length does not change.
            rows += row->FindChild("Main")->IsActive() ? '#' : '.';
        }
        return rows;
    };
    EXPECT_EQ(rendered(), "#####.....");
    view.Reveal(items[9]->Rect());
    EXPECT_EQ(rendered(), ".....#####");
    // Moving a row to the end must follow its new place: it was not rendered as the first and is
    // now, as the last.
    items[0]->SetSiblingIndex(9);
    EXPECT_EQ(rendered(), ".....#####");
    items[1]->Owner().Destroy();
    // Nine rows make the content 900 high, so the view has to move back by 100 to end with the
    // last row. The fifth row then becomes the neighbour that is rendered too.
    Wait(1);
    EXPECT_EQ(rendered(), "....#####");
}

TEST_F(Widgets, RectanglesFitTheScreen) {
    using namespace Common::Extensions;
    SetPivotAndAnchors(RectTransform::Of(Host), {0.5F, 0.5F});
    SetSize(RectTransform::Of(Host), {300, 100});
    // Centred on a screen of 1080 by 1920, the box spreads 150 and 50 to each side of 540, 960.
    EXPECT_EQ(AreaOf(Host), (Engine::Box2{{390, 910}, {690, 1010}}));
    SetRightTopPosition(RectTransform::Of(Host), {0, 0});
    EXPECT_EQ(AreaOf(Host).Max, Vector2(540, 960));

    Object& safe = Sized(Page, {}).Add<Tools::SafeAreaResolution>().Owner();
    Engine::Screen::Current().Resize({1080, 2340}, {{135, 0}, {1080, 2340}});
    Tools::SafeAreaResolution::SetOffset(150);
    // The cut of 135 on the left is repeated on the right, 1080 - 135 = 945, so the content stays
    // centred; the offset raises the lower edge.
    EXPECT_EQ(AreaOf(safe), (Engine::Box2{{135, 150}, {945, 2340}}));

    Host.Add<Common::AspectRatioStretching>({{&RectTransform::Of(Host)}});
    EXPECT_NEAR(Host.LocalScale().x, 1.0766, 1e-4);
    // The stretching widens the object but must leave its height on screen at 100.
    EXPECT_NEAR(AreaOf(Host).Size().y, 100, 1e-3);
}

TEST_F(Widgets, MusicBeginsAgainOverItsOwnTail) {
    const auto& piece = Engine::AudioClip::Load("Audio/Music");
    auto& first = Host.Add<Engine::AudioSource>({&piece});
    auto& second = Host.Add<Engine::AudioSource>({&piece});
    auto& music = Host.Add<AudioSource::Music>({first, second, piece.EndingTime()});
    music.SetPlay(true);
    // The second source starts when the first reaches its ending time, so one second later the
    // tail and the new beginning sound together.
    Wait(piece.EndingTime() + 1);
    EXPECT_NEAR(first.Time(), piece.EndingTime() + 1, 0.05);
    EXPECT_NEAR(second.Time(), 1, 0.05);
    Wait(piece.Length() - piece.EndingTime());
    EXPECT_FALSE(first.IsPlaying());

    // Read before the stop: a frame later the source must be at the place where it was
    // interrupted, not at the beginning.
    const float interrupted = second.Time();
    second.Stop();
    Frame();
    EXPECT_NEAR(second.Time(), interrupted, 0.05);
    music.Restart();
    // Restarting acts on the source whose turn it is, by now the second.
    Frame();
    EXPECT_NEAR(second.Time(), 0, 0.05);
}

} // namespace
} // namespace Zelt
