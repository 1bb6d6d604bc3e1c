#pragma once

#include "Engine/Core/Pinned.h"

#include <memory>
#include <vector>

namespace Engine {

/// Work that spans frames: a routine or a tween.
class Job : Pinned {
public:
    virtual ~Job() = default;
    virtual bool IsRunning() const = 0;
    virtual void Stop() = 0;
};

/// Looks at a routine or a tween. Dropping the handle leaves the job running.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::weak_ptr<Job> job) : _job(std::move(job)) {}

    bool IsRunning() const;
    /// Ends the job where it is, without completing it. Does nothing if it has ended.
    void Stop() const;

private:
    std::weak_ptr<Job> _job;
};

/// What scene objects and components have in common: jobs end with them, and a Weak can tell that they are gone.
class Lifetime : Pinned {
public:
    enum class Role { Owner, TweenTarget };

    /// Stops, without completing them, the tweens that change this object's transform or this component.
    void KillTweens();

    /// The job ends when this does.
    void Bind(std::shared_ptr<Job> job, Role role);
    /// Expires when this ends.
    std::weak_ptr<void> Token() const;

protected:
    Lifetime() = default;
    ~Lifetime();

    void EndLifetime();

private:
    struct Bound {
        std::shared_ptr<Job> Work;
        Role As;
    };

    std::vector<Bound> _jobs;
    mutable std::shared_ptr<void> _token;
};

/// A pointer to a scene object or a component that reads null once that has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : _target(target), _token(target != nullptr ? target->Token() : std::weak_ptr<void>()) {}

    T* Get() const { return _token.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _token;
};

} // namespace Engine
