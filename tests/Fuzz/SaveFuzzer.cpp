// Takes any text the way a stored one goes: through the cipher, the reader and the conversion into the game's state,
// and out again as a save. Nothing on that way may crash, hang or throw, and what was saved must load.

#include "Engine/Core/Error.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/AesEncryption.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Support/TestRun.h"
#include "Zelt/Settings/GameSettings.h"
#include "Zelt/Time/Timer/TimerTicker.h"

#include <cmath>

namespace {

using namespace Game::Core;
using Saving::SaveLoadDataConvertor::TryGetData;

void Require(bool holds, const char* rule) {
    if (!holds) {
        throw Engine::Error("Broken rule: {}", rule);
    }
}

GameInfo& AddServices(Engine::Object& services) {
    services.Add<Zelt::Settings::GameSettings>();
    services.Add<Zelt::Time::Timer::TimerTicker>();
    auto& game = services.Add<GameInfo>();
    services.Add<Game::Purchasing::Reward::RewardAccrual>({.GameInfo = game});
    return game;
}

void PlayAMoment(Support::TestRun& run, const Data::GameInfoStateData& record) {
    GameInfo& game = run.Root().Spawn("Services", AddServices);
    game.Init(record);
    World::WorldState& world = game.World();
    world.WorldTime.Start();
    for (auto& group : world.Missions) {
        group.SetMission();
        group.Mission.Collect();
    }
    Game::Purchasing::Reward::RewardAccrual::Instance().ChestAccrue(3, 1, 1, 1);
    run.Frame(0.1F);
    Require(std::isfinite(world.Building.ProfitPerMinute.Value()), "the profit is finite");

    const auto saved = TryGetData(Saving::SaveLoadDataConvertor::GetText(game.GetStateData(), true), true);
    Require(saved && saved->SystemInfo.Guid == record.SystemInfo.Guid, "what was saved loads");
    game.Owner().Destroy();
    run.Frame(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One application for all inputs, since reading the content takes far longer than trying a text.
    static Support::TestRun run;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // No mutation finds the key, so the fuzzer's own text is encrypted for it as well as taken for encrypted.
    auto record = TryGetData(Saving::AesEncryption::Encrypt(text), true);
    if (!record) {
        record = TryGetData(text, true);
    }
    if (!record) {
        record = TryGetData(text, false);
    }
    if (record) {
        PlayAMoment(run, *record);
    }
    return 0;
}
