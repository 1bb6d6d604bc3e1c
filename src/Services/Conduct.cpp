/*
 * Acts out a Conduct: it hangs for good, or waits out the delay and then answers.
 */
#include "Services/Conduct.h"

namespace Services {

Engine::Task<bool> Consider(Conduct conduct) {
    if (conduct.NeverAnswers) {
        co_await std::suspend_always();
    }
    if (conduct.DelaySeconds > 0) {
        co_await Engine::Seconds(conduct.DelaySeconds);
    }
    co_return !conduct.Fails;
}

} // namespace Services
