/*
 * Makes the record of a new game, with a fresh identity on each call. It also stands in where a
 * stored text is empty or unreadable.
 */
#include "Game/Core/Saving/StartingSavedData.h"

#include "Engine/Core/Random.h"
#include "Engine/Timing/Clock.h"

#include <fmt/core.h>

namespace Game::Core::Saving::StartingSavedData {

namespace {

using namespace std::chrono_literals;

// Half past seven in the morning, stored as 27000 seconds.
constexpr std::chrono::duration<double> StartingTimeOfDay = 7h + 30min;
constexpr double StartingMoney = 1500;

/// A version 4 GUID. The date goes into it, so that games begun from one seed at different times are told apart.
std::string NewGuid(std::int64_t date) {
    Engine::Random source(Engine::Random::Shared().Bits() ^ static_cast<std::uint64_t>(date));
    const std::uint64_t high = source.Bits();
    const std::uint64_t low = source.Bits();
    // The fixed 4 is the version digit. The top 14 bits of low joined with 0x8000 give 8000 to
    // bfff, the range of the standard variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

} // namespace

Data::GameInfoStateData GetData() {
    const std::int64_t now = Engine::ToFileTime(Engine::Now());
    Data::GameInfoStateData data;
    // Set here and in SystemInfo, because the choice between cloud and local looks at both.
    data.IsNew = true;
    data.SystemInfo = {
        .BundleVersionCode = Data::CurrentVersion, .IsNew = true, .Guid = NewGuid(now), .DateSaved = now};
    data.World.WorldTime.Value = StartingTimeOfDay.count();
    data.World.Currency.Money.Mantissa = StartingMoney;
    return data;
}

} // namespace Game::Core::Saving::StartingSavedData
