#pragma once

#include "Engine/Core/Statics.h"
#include "Engine/Scene/Stage.h"

#include <typeinfo>

namespace Zelt::Common {

/// Asking for a singleton that the run does not have is a mistake in the scene.
[[noreturn]] void FailMissingSingleton(const std::type_info& type);

template <class T>
T& Required(T* instance) {
    if (instance == nullptr) {
        FailMissingSingleton(typeid(T));
    }
    return *instance;
}

/// A component of which a run has one. A later duplicate destroys its own object.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static T& Instance() { return Required(TryInstance()); }

    /// Also finds one whose creation hook has not run yet; null if no active object carries one.
    static T* TryInstance() {
        Engine::Weak<T>& held = Held();
        if (!held) {
            held = Engine::Stage::Current().FindActive<T>();
        }
        return held.Get();
    }

protected:
    /// The creation hook of the one instance.
    virtual void OnAwake() {}

private:
    static Engine::Weak<T>& Held() { return Engine::Static<Engine::Weak<T>>(); }

    void OnCreate() final {
        if (Held() && Held().Get() != this) {
            SetEnabled(false);
            Owner().Destroy();
            return;
        }
        Held() = static_cast<T*>(this);
        OnAwake();
    }
};

/// A plain object whose first in a run is the instance, from the moment its construction begins.
template <class T>
class Singleton : Engine::Pinned {
public:
    static T& Instance() { return Required(TryInstance()); }
    static T* TryInstance() { return static_cast<T*>(Held()); }

protected:
    Singleton() {
        if (Held() == nullptr) {
            Held() = this;
        }
    }

    ~Singleton() {
        if (Held() == this) {
            Held() = nullptr;
        }
    }

private:
    static Singleton*& Held() { return Engine::Static<Singleton*>(); }
};

} // namespace Zelt::Common
