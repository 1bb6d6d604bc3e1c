#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Random.h"

#include <vector>

namespace Zelt::Common::Dropped {

template <class T>
class DroppedItems;

/// An entry of a weighted draw. A derived class sets the weight, and takes the entry out when it is done with.
template <class T>
class DroppedItem {
public:
    explicit DroppedItem(T& item) : Item(item) {}

    int Weight() const { return _weight; }
    int Index() const { return _index; }
    /// The sum of the weights before this entry.
    int StartWeight() const { return _startWeight; }

    T& Item;
    Engine::Event<DroppedItem&> WeightChanged;
    Engine::Event<DroppedItem&> Removed;

protected:
    void SetWeight(int weight) {
        _weight = weight;
        WeightChanged.Raise(*this);
    }

    void Remove() { Removed.Raise(*this); }

private:
    friend DroppedItems<T>;
    int _weight = 0;
    int _index = 0;
    int _startWeight = 0;
};

/// Draws an entry with a chance of its weight over the total. It does not own its entries.
template <class T>
class DroppedItems {
public:
    int Count() const { return static_cast<int>(_items.size()); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(DroppedItem<T>& entry) {
        _items.push_back(&entry);
        Engine::Subscription& following = _following.emplace_back();
        following += entry.WeightChanged.Subscribe([this, &entry] { AccumulateFrom(entry._index); });
        following += entry.Removed.Subscribe([this, &entry] { Drop(entry._index); });
        AccumulateFrom(Count() - 1);
    }

    /// Null when there are no entries; the last entry when none has any weight.
    T* GetRandom() const {
        const int drawn = Engine::Random::Shared().Range(0, _maxValue);
        for (auto entry = _items.rbegin(); entry != _items.rend(); ++entry) {
            if ((*entry)->_startWeight <= drawn) {
                return &(*entry)->Item;
            }
        }
        return nullptr;
    }

    /// The last entry has left.
    Engine::Event<DroppedItems&> Cleared;

private:
    void AccumulateFrom(int first) {
        _maxValue = first > 0 ? _items[first - 1]->_startWeight + _items[first - 1]->_weight : 0;
        for (int index = first; index < Count(); ++index) {
            _items[index]->_index = index;
            _items[index]->_startWeight = _maxValue;
            _maxValue += _items[index]->_weight;
        }
    }

    void Drop(int index) {
        _following[index].Silence();
        _following.erase(_following.begin() + index);
        _items.erase(_items.begin() + index);
        AccumulateFrom(index);
        if (_items.empty()) {
            Cleared.Raise(*this);
        }
    }

    std::vector<DroppedItem<T>*> _items;
    std::vector<Engine::Subscription> _following;
    int _maxValue = 0;
};

} // namespace Zelt::Common::Dropped
