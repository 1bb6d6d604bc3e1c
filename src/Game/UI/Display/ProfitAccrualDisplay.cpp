/*
 * Each accrual sets the amount at once, then a chain of two routines waits, shows the panel and
 * hides it again.
 */
#include "Game/UI/Display/ProfitAccrualDisplay.h"

#include "Engine/Timing/Routine.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI::Display {

void ProfitAccrualDisplay::OnEnable() {
    ListenWhileEnabled(_setup.ProfitAccrual.Accrued, [this](double amount) {
        _setup.RewardDisplay.SetValue(Zelt::ScientificNotation::ToScnString(amount, 0));
        Start(ShowAfterDelay());
    });
}

Engine::Routine ProfitAccrualDisplay::ShowAfterDelay() {
    co_await Engine::Seconds(_setup.Delay);
    // The time on show is counted from the moment Show calls back, not from the call to it.
    _setup.MovableSide.Show([this] { Start(HideAfterAWhile()); });
}

Engine::Routine ProfitAccrualDisplay::HideAfterAWhile() {
    co_await Engine::Seconds(5);
    _setup.MovableSide.Hide();
}

} // namespace Game::UI::Display
