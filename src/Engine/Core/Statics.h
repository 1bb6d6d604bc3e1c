#pragma once

#include "Engine/Core/Pinned.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// Everything that looks static from outside: at most one value of each type, made at first use and destroyed with
/// the application, the last made first.
class Statics : Pinned {
public:
    Statics();
    ~Statics();

    /// Those of the running application.
    static Statics& Current();

    template <class T>
    T& Get() {
        static const std::size_t index = NextIndex();
        if (index >= _byIndex.size() || _byIndex[index] == nullptr) {
            Keep(index, {new T(), [](void* value) { delete static_cast<T*>(value); }});
        }
        return *static_cast<T*>(_byIndex[index]);
    }

    void Clear();

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    struct Entry {
        std::size_t Index;
        Owned Value;
    };

    static std::size_t NextIndex();
    void Keep(std::size_t index, Owned value);

    std::vector<void*> _byIndex;
    std::vector<Entry> _inOrderMade;
};

/// The running application's one T. For a static event or flag, wrap it in a struct of its own.
template <class T>
T& Static() {
    return Statics::Current().Get<T>();
}

} // namespace Engine
