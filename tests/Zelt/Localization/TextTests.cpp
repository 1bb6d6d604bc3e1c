/*
 * Checks how texts reach the player: which language table loads, how a key becomes a string, and
 * how amounts, signs and durations are written. A fixture writes small tables to a temporary
 * folder, and a TestRun reading it plays one start of the game. Duration texts take their unit
 * letters from the running service, so those tests add it first; the amount and format tests call
 * plain functions and need no run.
 */
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Support/TestRun.h"
#include "Zelt/Localization/Format.h"
#include "Zelt/Localization/Localization.h"
#include "Zelt/ScientificNotation/ScientificNotationData.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"
#include "Zelt/Time/TimeConvertor.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace Zelt {
namespace {

using Engine::SystemLanguage;
using namespace ScientificNotation;
using namespace Time;
using Service = Localization::Localization;

// Lookup by short.minute finds the English Short.Minute, so keys are lowered on loading. The
// German a and A then collide, which makes that language fail to load.
struct Tables : testing::Test {
    Tables() {
        Content.Write("Localization/English.json", R"({"Values": [{"Key": "Short.Minute", "Value": "m"}]})");
        Content.Write("Localization/Russian.json", R"({"Values": [{"Key": "short.minute", "Value": "м"}]})");
        Content.Write("Localization/German.json", R"({"Values": [{"Key": "a"}, {"Key": "A"}]})");
    }

    Support::TemporaryFolder Content;
};

TEST_F(Tables, TheFirstLanguageComesFromTheDeviceAndLaterOnesFromThePlayer) {
    using enum SystemLanguage;
    const struct {
        SystemLanguage Device;
        std::optional<int> Preference;
        SystemLanguage Loaded;
        int Stored;
    } cases[] = {{Belarusian, {}, Russian, 30},
                 {French, {}, English, 10},
                 {English, 30, Russian, 30},
                 {Russian, 14, English, 14},
                 {Russian, -77, English, -77}};
    for (const auto& c : cases) {
        // Each row needs its own run: the 30 stored by the first row would otherwise load Russian
        // in the second.
        Support::TestRun run({.ContentFolder = Content.Path(), .DeviceLanguage = c.Device});
        // The preference has to be set before the service is added, since the service picks its
        // language then. A stored 14 or -77 loads English yet stays stored.
        if (c.Preference) {
            Engine::Preferences::Current().Set("Language", *c.Preference);
        }
        EXPECT_EQ(run.Root().Add<Service>().Language(), c.Loaded);
        EXPECT_EQ(Engine::Preferences::Current().Get("Language"), c.Stored);
    }
}

TEST_F(Tables, KeysAreLowerCaseAndAnUnknownOneIsLoggedAndShown) {
    Support::TestRun run({.ContentFolder = Content.Path()});
    auto& texts = run.Root().Add<Service>();
    EXPECT_EQ(texts.GetValue("short.minute"), "m");
    EXPECT_EQ(texts.GetValue(""), "");
    EXPECT_EQ(texts.GetValue("Short.Minute"), "Short.Minute");
    EXPECT_EQ(Engine::Log::Problems(), std::vector<std::string>{"[Localization] Key Not Found: [Short.Minute]"});

    EXPECT_EQ(TimeConvertor::ToString(90, TimeFormatType::MinutesWithText), "2m");
    texts.SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(TimeConvertor::ToString(90, TimeFormatType::MinutesWithText), "2м");

    // A language that fails to load is not stored: 30 remains from the switch to Russian.
    EXPECT_THROW(texts.SetLanguage(SystemLanguage::German), Engine::Error);
    EXPECT_EQ(Engine::Preferences::Current().Get("Language"), 30);
}

TEST(Texts, PlaceholdersTakeTheirValues) {
    // An inserted value is not scanned again, so the {1} put in for {0} survives. Doubled braces
    // become single ones; an index without a value and a lone brace stay.
    EXPECT_EQ(Localization::Format("{1} of {0}, {{0}} {2} {", {"{1}", "b"}), "b of {1}, {0} {2} {");
}

TEST(Texts, AmountsAreShort) {
    // Below 1000 the fraction is cut. From 1000 on the amount is first rounded to a whole number,
    // then cut to two decimals: 9999.6 becomes 10000 and 10.00K, while 1999 gives 1.99K. Letter
    // pairs follow T, one per factor of 1000, so 1e93 is 26 steps past aa: ba.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {-0.5, "0"},       {-5.7, "-5"},        {999.999, "999"},   {1000, "1.00K"},
        {1999, "1.99K"},   {-1234, "-1.23K"}, {123456, "123.45K"}, {9999.6, "10.00K"}, {999999.5, "1.00M"},
        {2.5e12, "2.50T"}, {1e15, "1.00aa"},  {1e23, "100.00ac"},  {1e93, "1.00ba"},   {DBL_MAX, "179.76dt"},
        {INFINITY, "inf"}, {NAN, "nan"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ToScnString(value), text);
    }
    EXPECT_EQ(ToScnString(12.3456, 2), "12.35");
    // With a number of decimals given, small amounts are rounded instead of cut, and a half goes
    // to the even digit.
    EXPECT_EQ(ToScnString(2.5, 0), "2");
    EXPECT_EQ(ToScnString(-0.001, 2), "0");
    EXPECT_EQ(ToScnString(1500, 2), "1.50K");
}

TEST(Texts, AChangeHasOneSign) {
    const std::pair<double, const char*> cases[] = {
        {5, "+5"}, {-1, "-1"}, {0, "+0"}, {-0.001, "+0"}, {1500, "+1.50K"}, {-1234, "-1.23K"}, {-0.25, "-0.25"}};
    for (const auto& [change, text] : cases) {
        // The sign is judged from the finished text, so -0.001, already written as 0, gets a plus.
        EXPECT_EQ(WithSign(ToScnString(change, 2)), text) << change;
    }
}

TEST(Texts, ALargeAmountIsSavedAsMantissaAndOrder) {
    // From 1e15 up the order is the decimal exponent less 14, so 2e17 gives 3; smaller and
    // negative values keep order 0.
    for (const auto& [value, order] :
         {std::pair{0.0, 0}, {-1e20, 0}, {1e14, 0}, {1e15, 1}, {2e17, 3}, {DBL_MAX, 294}}) {
        const ScientificNotationData data(value);
        EXPECT_EQ(data.Order, order);
        EXPECT_DOUBLE_EQ(data.ToDouble(), value);
        EXPECT_NO_THROW(data.Validate());
    }
}

TEST(Texts, DurationsHaveSixLayouts) {
    Support::TestRun run;
    run.Root().Add<Service>();
    using enum TimeFormatType;
    const std::tuple<double, TimeFormatType, const char*> cases[] = {
        {150, OnlyMinutes, "2"},
        {59.9, TwoValuesWithText, "00m : 59s"},
        {3725, TwoValuesWithText, "01h : 02m"},
        {86400, TwoValuesWithText, "1d : 00h"},
        {5, ThreeValuesWithText, "00h : 00m : 05s"},
        {90061, ThreeValuesWithText, "1d : 01h : 01m"},
        {0.126, UpToTwoValuesWithText, "0.13s"},
        {125, UpToTwoValuesWithText, "02m : 05s"},
        {90000, OnlyHoursMinutes, "25:00"},
    };
    for (const auto& [seconds, type, text] : cases) {
        EXPECT_EQ(TimeConvertor::ToString(seconds, type), text);
    }
    // Seconds are capped at the largest 32-bit int, 2147483647, which is 24855 days and a little
    // over 3 hours.
    EXPECT_EQ(TimeConvertor::GetStringTime(1e300), "24855d : 03h");
}

} // namespace
} // namespace Zelt
