#pragma once

#include "Support/LoadedGame.h"

#include <gtest/gtest.h>

/// Content with round numbers, so that the rules are tested apart from the balancing.
struct SmallMallContent {
    SmallMallContent();

    /// Replaces the first occurrence of a text in one of the assets.
    void Change(const std::string& path, std::string_view from, std::string_view to) const;

    Support::TemporaryFolder Content;
};

class SmallMall : public testing::Test, public SmallMallContent, public Support::LoadedGame {
public:
    static constexpr int Power = 1;
    static constexpr int Cafe = 2;
    static constexpr int Hall = 3;

    SmallMall() : LoadedGame({.ContentFolder = Content.Path()}) {}

    static auto& Counter(int id) { return *Room(Cafe).Service.GetItem(id); }
    static auto& Tables() { return *Room(Cafe).Content.GetItem(1); }
    static auto& Rewards() { return Game::Purchasing::Reward::RewardAccrual::Instance(); }

    /// 30 a service and 5 services a minute, for 8 of the 10 energy.
    static void OpenCafe() {
        Room(Cafe).Improvement.Upgrade.Upgrade();
        Counter(1).Upgrade.Upgrade();
        Tables().Upgrade.Upgrade();
    }

    /// The file time that many seconds from now.
    static std::int64_t In(double seconds) { return Engine::ToFileTime(Engine::AddSeconds(Engine::Now(), seconds)); }
};
