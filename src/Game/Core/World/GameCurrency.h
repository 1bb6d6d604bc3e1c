/*
 * Keeps the player's balances while the game runs, taking them from the save record at the start
 * and handing them back in the same shape.
 */
#pragma once

#include "Game/Core/World/WorldStateData.h"
#include "Zelt/Common/Currency/Currency.h"
#include "Zelt/Common/Singleton.h"

#include <algorithm>

namespace Game::Core::World {

/// The player's four balances, none of which can fall below zero, not even in a damaged save.
class GameCurrency final : public Zelt::Common::Singleton<GameCurrency> {
public:
    // Each saved amount is raised to 0 if it is negative: -5 gems load as 0, while 12 stay 12.
    // Money and Reputation become doubles before they are compared.
    explicit GameCurrency(const Data::GameCurrencyStateData& data)
        : Gems(std::max(data.Gems, 0)),
          Money(std::max(data.Money.ToDouble(), 0.0)),
          Reputation(std::max(data.Reputation.ToDouble(), 0.0)),
          TrustEmblems(std::max(data.TrustEmblems, 0)) {}

    Data::GameCurrencyStateData GetStateData() const {
        using Zelt::ScientificNotation::ScientificNotationData;
        // The two double balances return to scientific notation; the two integer ones are saved as
        // they are.
        return {.Gems = Gems.Value(),
                .Money = ScientificNotationData(Money.Value()),
                .Reputation = ScientificNotationData(Reputation.Value()),
                .TrustEmblems = TrustEmblems.Value()};
    }

    Zelt::Common::Currency::IntCurrency Gems;
    Zelt::Common::Currency::DoubleCurrency Money;
    Zelt::Common::Currency::DoubleCurrency Reputation;
    Zelt::Common::Currency::IntCurrency TrustEmblems;
};

} // namespace Game::Core::World
