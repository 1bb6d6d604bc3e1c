#pragma once

#include "Game/Data/Types.h"
#include "Zelt/Common/Singleton.h"

#include <memory>

namespace Game::Core {
class GameInfo;
}
namespace Game::Core::World::Visitors {
class VisitorState;
}

namespace Game::Purchasing {

/// Turns a multiple of what the building earns into an amount.
class IProfitCalculator {
public:
    virtual ~IProfitCalculator() = default;
    virtual double Calculate(double multiplier) const = 0;
};

namespace Data {

/// The blueprints that one kind of visitor got from a chest.
struct ChestRewardData {
    Core::World::Visitors::VisitorState* VisitorState = nullptr;
    bool IsNew = false;
    int BlueprintsCount = 0;
};

/// What a chest held. All of it has been paid.
struct ChestsRewardData {
    /// In place of blueprints that no kind needed.
    int GemsCount = 0;
    double ReputationCount = 0;
    int EmblemsCount = 0;
    /// The kind with the highest id first.
    std::vector<ChestRewardData> VisitorRewards;
};

} // namespace Data

namespace Reward {

/// The one service through which rewards of every origin become currency. It lives beside the game's root and is
/// ready once that has loaded.
class RewardAccrual final : public Zelt::Common::SingletonBehaviour<RewardAccrual> {
public:
    struct Setup {
        Core::GameInfo& GameInfo;
    };
    explicit RewardAccrual(Setup setup) : _gameInfo(setup.GameInfo) {}

    /// The multiplier counts minutes of profit, without the double-profit bonus and of at least 10 each.
    const IProfitCalculator& MoneyProfitCalculator() const { return *_money; }
    /// The multiplier counts minutes of the open rooms' services, of at least 5 each.
    const IProfitCalculator& ReputationProfitCalculator() const { return *_reputation; }

    /// Gems, emblems and hours lose their fractions. A type that is not an amount pays nothing.
    void Accrue(Game::Data::RewardType type, double reward);
    /// Draws `count` blueprints, and pays `compensation` gems for each that no kind of visitor needs.
    /// `reputation` is a multiplier for the reputation calculator.
    Data::ChestsRewardData ChestAccrue(int count, int emblems, int reputation, int compensation);

private:
    void OnAwake() override;

    Core::GameInfo& _gameInfo;
    std::unique_ptr<IProfitCalculator> _money;
    std::unique_ptr<IProfitCalculator> _reputation;
    Engine::Subscription _waiting;
};

} // namespace Reward

} // namespace Game::Purchasing
