/*
 * Ties jobs and weak pointers to the object they depend on. A handle merely observes its job,
 * while the object shares ownership of those bound to it.
 */
#include "Engine/Core/Lifetime.h"

#include <utility>

namespace Engine {

bool JobHandle::IsRunning() const {
    const auto job = _job.lock();
    return job && job->IsRunning();
}

void JobHandle::Stop() const {
    if (const auto job = _job.lock()) {
        job->Stop();
    }
}

Lifetime::~Lifetime() {
    EndLifetime();
}

void Lifetime::KillTweens() {
    for (const auto& [job, role] : _jobs) {
        if (role == Role::TweenTarget) {
            job->Stop();
        }
    }
}

void Lifetime::Bind(std::shared_ptr<Job> job, Role role) {
    // Finished jobs are dropped here, so the list does not grow with every job ever bound.
    std::erase_if(_jobs, [](const Bound& bound) { return !bound.Work->IsRunning(); });
    _jobs.push_back({std::move(job), role});
}

std::weak_ptr<void> Lifetime::Token() const {
    if (!_token) {
        _token = std::make_shared<char>();
    }
    return _token;
}

void Lifetime::EndLifetime() {
    // The list is emptied first, so a job that binds another while stopping does not disturb this
    // loop.
    for (const auto& bound : std::exchange(_jobs, {})) {
        bound.Work->Stop();
    }
    _token.reset();
}

} // namespace Engine
