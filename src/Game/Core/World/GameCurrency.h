#pragma once

#include "Game/Core/World/WorldStateData.h"
#include "Zelt/Common/Currency/Currency.h"
#include "Zelt/Common/Singleton.h"

namespace Game::Core::World {

/// The player's four balances.
class GameCurrency final : public Zelt::Common::Singleton<GameCurrency> {
public:
    explicit GameCurrency(const Data::GameCurrencyStateData& data)
        : Gems(data.Gems),
          Money(data.Money.ToDouble()),
          Reputation(data.Reputation.ToDouble()),
          TrustEmblems(data.TrustEmblems) {}

    Data::GameCurrencyStateData GetStateData() const {
        using Zelt::ScientificNotation::ScientificNotationData;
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
