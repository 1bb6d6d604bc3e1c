/*
 * Passes a web address on to the listeners of Opening, after refusing whatever is not printable
 * ASCII behind an http or https prefix.
 */
#include "Engine/Core/Browser.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"

#include <algorithm>

namespace Engine {

Browser& Browser::Current() {
    return Static<Browser>();
}

void Browser::Open(const std::string& address) {
    if (address.empty()) {
        return;
    }
    const bool isOnTheWeb = address.starts_with("https://") || address.starts_with("http://");
    if (!isOnTheWeb || !std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; })) {
        Log::Warning("Not opening \"{}\", which is not a web address", address);
        return;
    }
    Opening.Raise(address);
}

} // namespace Engine
