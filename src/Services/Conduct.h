#pragma once

#include "Engine/Timing/Routine.h"

namespace Services {

/// How a stand-in treats one kind of request. Tests change it to meet the service on a bad day.
struct Conduct {
    bool Fails = false;
    /// Frame time before the answer.
    double DelaySeconds = 0;
    bool NeverAnswers = false;
};

/// Takes as long as the conduct says, which by default is no time at all. True if the request is to succeed.
Engine::Task<bool> Consider(Conduct conduct);

} // namespace Services
