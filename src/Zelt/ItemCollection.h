#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Pinned.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace Zelt {

/// Owns items under their configuration ids, and goes through them in the order they were added.
/// Items never move and are never removed.
template <class T>
class ItemCollection : Engine::Pinned {
    using Items = std::vector<std::unique_ptr<T>>;

public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(typename Items::const_iterator place) : _place(place) {}

        T& operator*() const { return **_place; }
        T* operator->() const { return _place->get(); }
        Iterator& operator++() {
            ++_place;
            return *this;
        }
        Iterator operator++(int) { return Iterator(_place++); }
        bool operator==(const Iterator&) const = default;

    private:
        typename Items::const_iterator _place;
    };

    virtual ~ItemCollection() = default;

    int Count() const { return static_cast<int>(_items.size()); }
    Iterator begin() const { return Iterator(_items.begin()); }
    Iterator end() const { return Iterator(_items.end()); }

    /// Null if there is no such item.
    T* TryGetItem(int id) const {
        const auto found = _byId.find(id);
        return found != _byId.end() ? found->second : nullptr;
    }

    /// The same, but a collection may make the item that is asked for.
    virtual T* GetItem(int id) { return TryGetItem(id); }

protected:
    ItemCollection() = default;

    /// Makes an item of the arguments. An id that is taken is an Error.
    template <class Item = T, class... Args>
    Item& AddItem(int id, Args&&... args) {
        if (_byId.contains(id)) {
            throw Engine::Error("Two items have the id {}", id);
        }
        T& item = *_items.emplace_back(std::make_unique<Item>(std::forward<Args>(args)...));
        _byId[id] = &item;
        return static_cast<Item&>(item);
    }

private:
    Items _items;
    std::map<int, T*> _byId;
};

} // namespace Zelt
