/*
 * Owns the values behind Static, in a table indexed by type and a list in order of making.
 */
#include "Engine/Core/Statics.h"

#include "Engine/Core/Error.h"

#include <algorithm>

namespace Engine {

namespace {

Statics* current = nullptr;

} // namespace

Statics::Statics() {
    if (current != nullptr) {
        throw Error("Only one application can run at a time");
    }
    current = this;
}

Statics::~Statics() {
    // The instance stays current meanwhile, so destructors can still reach other statics.
    Clear();
    current = nullptr;
}

Statics& Statics::Current() {
    if (current == nullptr) {
        throw Error("No application is running");
    }
    return *current;
}

void Statics::Clear() {
    // A destructor may ask for another static, and even make one.
    while (!_inOrderMade.empty()) {
        Entry entry = std::move(_inOrderMade.back());
        // Removed before the value dies, as its destructor may append a new entry.
        _inOrderMade.pop_back();
        entry.Value.reset();
        _byIndex[entry.Index] = nullptr;
    }
}

std::size_t Statics::NextIndex() {
    // Numbers are handed out per type for the whole process, so a later Statics uses the same
    // ones.
    static std::size_t count = 0;
    return count++;
}

void Statics::Keep(std::size_t index, Owned value) {
    // Never shrinks: index 5 in a table of 2 grows it to 6, with null in the gaps.
    _byIndex.resize(std::max(_byIndex.size(), index + 1));
    _byIndex[index] = value.get();
    _inOrderMade.push_back({index, std::move(value)});
}

} // namespace Engine
