/*
 * Returns a sample's text from the folder that the build names, and throws when there is none to
 * give.
 */
#include "Support/SampleSaves.h"

#include "Engine/Storage/Files.h"

namespace Support {

std::string SampleSave(std::string_view name) {
    return Engine::ReadFile(std::string(MARIGOLD_SAMPLE_SAVES "/").append(name)).value();
}

} // namespace Support
