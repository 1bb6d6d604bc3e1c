/*
 * Turns a failed singleton lookup into an Engine::Error that carries the demangled type name.
 */
#include "Zelt/Common/Singleton.h"

#include "Engine/Core/Error.h"

#include <boost/core/demangle.hpp>

namespace Zelt::Common {

void FailMissingSingleton(const std::type_info& type) {
    throw Engine::Error("There is no {} in this run", boost::core::demangle(type.name()));
}

} // namespace Zelt::Common
