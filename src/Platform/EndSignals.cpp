#include "Platform/EndSignals.h"

#include <atomic>

namespace Platform {

namespace {

std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void Receive(int number) {
    received.store(number, std::memory_order_relaxed);
}

/// Each whose default is to end the program, and that a program can catch. Those that tell of a fault of the program
/// itself are not among them: after one of them nothing can be trusted to save.
std::vector<int> Ending() {
    std::vector<int> numbers{SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM,
                             SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT};
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace

EndSignals::EndSignals() {
    received.store(0);
    struct sigaction action {};
    action.sa_handler = &Receive;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : Ending()) {
        Kept kept{.Number = number, .Action = {}};
        if (::sigaction(number, nullptr, &kept.Action) == 0 && kept.Action.sa_handler == SIG_DFL &&
            (kept.Action.sa_flags & SA_SIGINFO) == 0 && ::sigaction(number, &action, nullptr) == 0) {
            _before.push_back(kept);
        }
    }
}

EndSignals::~EndSignals() {
    for (const Kept& kept : _before) {
        ::sigaction(kept.Number, &kept.Action, nullptr);
    }
}

int EndSignals::Received() {
    return received.load(std::memory_order_relaxed);
}

} // namespace Platform
